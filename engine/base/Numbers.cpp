/*
 * Reads whole and finite numbers strictly, writing the output only on success, so a caller's
 * default survives a refusal.
 */
#include "engine/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

bool ParseWhole(std::string_view text, int64_t min, int64_t max, int64_t& out) {
  if (text.empty()) return false;
  int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, err] = std::from_chars(first, last, value);
  // The end test refuses trailing text such as "12a"; a value beyond int64_t is refused through
  // err.
  if (err != std::errc() || end != last || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseFinite(std::string_view text, double min, double max, double& out) {
  // Digits, one point, an exponent and signs only: strtod alone would also take blanks, hex, inf and nan.
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The character filter still lets "1-2" and "1e999" through; the first stops early and the
  // second becomes infinite, so both fail here.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < min || value > max) return false;
  out = value;
  return true;
}

}  // namespace engine
