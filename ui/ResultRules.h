#pragma once
// Rules the result popups share: the mode-complete test, the clear-time text and the one-argument text
// format of the translated strings.
#include <string>
#include <string_view>

class GameModeData;

namespace result_rules {

// Every theme of the mode has its last open stage cleared (a mode without themes counts as complete).
bool IsModeComplete(const GameModeData* mode);
// Seconds after a zero date-time: "HH:mm:ss" when the hour field is not 0, else "mm:ss".
std::string FormatClearTime(int seconds);
// Replaces every "{0}" of a translated format with `arg` (a translation is data: no format exceptions).
std::string FormatOne(std::string_view format, std::string_view arg);

}  // namespace result_rules
