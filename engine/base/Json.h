#pragma once
// The one door through which outside JSON text (tables, saves, preferences, templates, clips) becomes a
// value. nlohmann parses any depth, but dumping, copying and comparing a value recurse once per level, so a
// damaged file of deeply nested brackets would overflow the stack long after it was accepted. Size and depth
// are bounded here, before anything keeps the value.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace engine {

struct JsonLimits {
  size_t max_bytes = Files::kMaxTextBytes;
  int max_depth = 64;  // arrays and objects inside each other; the deepest shipped file has 12
};

// The parsed value, or a discarded value (is_discarded()) when the text is not JSON or exceeds the limits;
// the reason goes to *error when given. Never throws.
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr, const JsonLimits& limits = {});

// How deep arrays and objects nest in `text`, counting brackets outside strings; stops counting once
// `stop_above` is passed. Exact for valid JSON, an upper bound for the valid start of a broken text.
int JsonNestingDepth(std::string_view text, int stop_above);

}  // namespace engine
