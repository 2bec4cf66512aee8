/*
 * Strict readers for single values, where the recursion of the record templates ends: each writes
 * out only on success, and otherwise records the path and the expected type in error and returns
 * false.
 */
#include "core/JsonRead.h"

#include <limits>

#include "engine/base/Log.h"

namespace jsonread {

bool ReadValue(const json& j, int& out, const std::string& path, Error& error) {
  // Must come before the signed test, which accepts unsigned numbers too: 18446744073709551615
  // would otherwise be converted to -1 and pass.
  if (j.is_number_unsigned()) {
    auto v = j.get<json::number_unsigned_t>();
    // Uses Fail, not OutOfBounds, so 3000000000 in one list entry fails the whole read instead of
    // dropping that entry.
    if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max()))
      return error.Fail(path, "an integer in the int range");
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    auto v = j.get<json::number_integer_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return error.Fail(path, "an integer in the int range");
    out = static_cast<int>(v);
    return true;
  }
  return error.Fail(path, "an integer");
}

bool ReadValue(const json& j, bool& out, const std::string& path, Error& error) {
  if (!j.is_boolean()) return error.Fail(path, "true or false");
  out = j.get<bool>();
  return true;
}

bool ReadValue(const json& j, std::string& out, const std::string& path, Error& error) {
  if (!j.is_string()) return error.Fail(path, "a string");
  out = j.get<std::string>();
  return true;
}

void LogSkipped(std::string_view source, const std::vector<std::string>& skipped) {
  for (const std::string& why : skipped) engine::Log::Errorf("{}: entry skipped, {}", source, why);
}

}  // namespace jsonread
