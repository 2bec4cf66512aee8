#pragma once
// What a notice popup says for each notice kind: the three lines, whether the opening sound plays and
// where the lines stand. The popups only read this; the screen that spent (or could not spend) the stars
// recorded the kind before opening them.
#include <optional>
#include <string>

#include "core/Enums.h"
#include "engine/base/Vec2.h"

namespace notice_texts {

// The values the lines quote, read from the data hub when the popup is shown.
struct Facts {
  int stars = 0;
  std::string mode_name;  // the selected mode's enumerator name, "DOUBLE"
  int mode_price = 0;
  std::string theme_name;  // the selected theme's name, "Novice"
  int theme_price = 0;
  std::string daily_name;  // the selected mission's enumerator name, "HARD"
  int daily_price = 0;
};

struct Notice {
  bool open_sound = false;  // the mode-and-theme opening sound
  std::string top;
  std::optional<std::string> middle;  // the popups with a middle line leave it out for these kinds
  std::string bottom;
  engine::Vec2 ok_position{0, -190};
  std::optional<engine::Vec2> top_position;
  std::optional<engine::Vec2> bottom_position;
};

// The notice of `kind`; nothing for NONE and the reserved values.
std::optional<Notice> For(NOTICE_TYPE kind, const Facts& facts);
// Reads the facts from the data hub's current selection and star count.
Facts CurrentFacts();

const char* ModeName(MODE_TYPE mode);
const char* DailyName(DAILY_MISSION_TYPE type);

}  // namespace notice_texts
