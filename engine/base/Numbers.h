#pragma once
// Strict number reading for outside text (command lines, scripts): the whole text must be the number, in
// range, and finite; no leading blanks, no hex, no "inf" or "nan".
#include <cstdint>
#include <string_view>

namespace engine {

// A whole number written in decimal digits (a leading '-' only when min < 0), min <= value <= max.
bool ParseWhole(std::string_view text, int64_t min, int64_t max, int64_t& out);
// A finite decimal number, min <= value <= max.
bool ParseFinite(std::string_view text, double min, double max, double& out);

}  // namespace engine
