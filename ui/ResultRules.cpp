/*
 * Free functions without state that answer from their arguments alone, so the popups can call them
 * at any time and in any order.
 */
#include "ui/ResultRules.h"

#include <fmt/format.h>

#include "data/ProgressRecords.h"

namespace result_rules {

// Looks only at each theme's last open stage, not at the earlier ones. A null mode is not
// complete.
bool IsModeComplete(const GameModeData* mode) {
  if (!mode) return false;
  for (const GameThemeData& theme : mode->themes) {
    const int i = theme.GetLastOpenStageArrayIndex();
    const auto& stages = theme.save_data.stages;
    // A theme without an open stage is not complete either.
    if (i < 0 || i >= int(stages.size()) || !stages[size_t(i)].isClear) return false;
  }
  return true;
}

// 3725 gives "01:02:05" and 65 gives "01:05". Hours wrap at 24, so 86400 gives "00:00"; negative
// input counts as 0.
std::string FormatClearTime(int seconds) {
  if (seconds < 0) seconds = 0;
  const int hour = seconds / 3600 % 24;  // the hour field of a date-time
  const int minute = seconds / 60 % 60;
  const int second = seconds % 60;
  if (hour != 0) return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
  return fmt::format("{:02}:{:02}", minute, second);
}

std::string FormatOne(std::string_view format, std::string_view arg) {
  std::string out;
  out.reserve(format.size() + arg.size());
  for (size_t i = 0; i < format.size();) {
    // Near the end compare sees fewer than three characters and does not match. The inserted text
    // is not searched again.
    if (format.compare(i, 3, "{0}") == 0) {
      out.append(arg);
      i += 3;
    } else {
      out.push_back(format[i++]);
    }
  }
  return out;
}

}  // namespace result_rules
