#pragma once
// The colour tags in translated texts: "Stage <color=#78FD56FF>{0}</color>" or "<color=#f4fc1f>x</color>".
// Text outside tags takes the label's own colour; tags nest; an unclosed tag runs to the end; anything that
// is not a well-formed colour tag stays as literal text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct TextRun {
  std::string text;
  bool has_color = false;  // false: the label's own colour
  Color color;
};

// Fills `runs` (cleared first; adjacent runs of the same colour are merged).
void ParseColorRuns(std::string_view text, std::vector<TextRun>& runs);
// The text without its tags.
std::string StripColorTags(std::string_view text);

}  // namespace engine
