/*
 * Parses JSON without throwing, after checking size first and nesting second, so text over either
 * limit never reaches the parser. Each refusal returns a discarded value and, if asked, a reason.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

namespace engine {

int JsonNestingDepth(std::string_view text, int stop_above) {
  int depth = 0, deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) {
        deepest = depth;
        // One level past the limit settles the caller's test: with a limit of 8, the ninth open
        // bracket returns 9 and the rest goes unscanned.
        if (deepest > stop_above) return deepest;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

nlohmann::json ParseJson(std::string_view text, std::string* error, const JsonLimits& limits) {
  auto reject = [&](std::string why) {
    if (error) *error = std::move(why);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  };
  if (text.size() > limits.max_bytes)
    return reject(fmt::format("{} bytes, more than the {} allowed", text.size(), limits.max_bytes));
  if (JsonNestingDepth(text, limits.max_depth) > limits.max_depth)
    return reject(fmt::format("nested deeper than {} levels", limits.max_depth));
  // The final false turns exceptions off. A literal null parses as a valid value, so callers must
  // test is_discarded, not is_null.
  nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return reject("not valid JSON");
  return value;
}

}  // namespace engine
