#pragma once
// Checked reading of table records from JSON, without exceptions. A record reads its keys one by one:
// a missing key keeps the field's default, an unknown key is ignored, and a value of the wrong type (or an
// integer outside the int range) fails the whole read with a message naming the key path.
//
// A record may also declare the ranges its values must keep, in a CheckBounds(record, path, error) beside
// its FromJson; it runs once the keys are read, before anyone computes with them. A list entry out of its
// ranges is dropped and reported (one bad placement in a save costs only itself), unless its record says
// kBadEntryFailsAll: then the whole text fails, as a stage table with one broken block must.
#include <nlohmann/json.hpp>

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

namespace jsonread {

using json = nlohmann::json;

// Where a read failed and why; empty while nothing failed. `skipped` lists the entries dropped for values
// out of range.
struct Error {
  std::string message;
  bool out_of_bounds = false;
  std::vector<std::string> skipped;
  bool Fail(const std::string& path, std::string_view expected) {
    if (message.empty())
      message = (path.empty() ? std::string("(top level)") : path) + ": expected " + std::string(expected);
    return false;
  }
  bool OutOfBounds(const std::string& path, std::string_view what) {
    if (message.empty()) {
      message = (path.empty() ? std::string("(top level)") : path) + ": " + std::string(what);
      out_of_bounds = true;
    }
    return false;
  }
};

// The key path of a field for messages: "blocks[0].tiles[1]" and "x" give "blocks[0].tiles[1].x".
inline std::string KeyPath(const std::string& path, const char* key) {
  return path.empty() ? std::string(key) : path + "." + key;
}

// A value that must lie in lo..hi (both included).
inline bool CheckRange(int value, int lo, int hi, const std::string& path, const char* key, Error& error) {
  if (value >= lo && value <= hi) return true;
  return error.OutOfBounds(KeyPath(path, key), std::to_string(value) + " is outside " + std::to_string(lo) +
                                                   ".." + std::to_string(hi));
}

// A list that may hold at most `most` entries.
inline bool CheckCount(size_t count, size_t most, const std::string& path, const char* key, Error& error) {
  if (count <= most) return true;
  return error.OutOfBounds(KeyPath(path, key), std::to_string(count) + " entries, more than the " +
                                                   std::to_string(most) + " allowed");
}

template <class T>
concept HasBounds = requires(const T& v, const std::string& path, Error& error) {
  { CheckBounds(v, path, error) } -> std::same_as<bool>;
};

// Records of a file that stands or falls whole (a stage table) set this to true.
template <class T>
inline constexpr bool kBadEntryFailsAll = false;

bool ReadValue(const json& j, int& out, const std::string& path, Error& error);
bool ReadValue(const json& j, bool& out, const std::string& path, Error& error);
bool ReadValue(const json& j, std::string& out, const std::string& path, Error& error);

template <class E>
requires std::is_enum_v<E>
bool ReadValue(const json& j, E& out, const std::string& path, Error& error) {
  int value = 0;
  if (!ReadValue(j, value, path, error)) return false;
  out = static_cast<E>(value);
  return true;
}

// Records provide FromJson(const json&, Record&, const std::string& path, Error&) beside themselves.
template <class T>
requires std::is_class_v<T>
bool ReadValue(const json& j, T& out, const std::string& path, Error& error) {
  if (!j.is_object()) return error.Fail(path, "an object");
  if (!FromJson(j, out, path, error)) return false;
  if constexpr (HasBounds<T>) return CheckBounds(std::as_const(out), path, error);
  return true;
}

template <class T>
bool ReadValue(const json& j, std::vector<T>& out, const std::string& path, Error& error) {
  if (!j.is_array()) return error.Fail(path, "an array");
  out.clear();
  out.resize(j.size());
  size_t kept = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    if (kept != i) out[kept] = T();
    if (ReadValue(j[i], out[kept], path + "[" + std::to_string(i) + "]", error)) {
      ++kept;
      continue;
    }
    if constexpr (HasBounds<T> && !kBadEntryFailsAll<T>) {
      if (error.out_of_bounds) {
        error.skipped.push_back(error.message);
        error.message.clear();
        error.out_of_bounds = false;
        continue;
      }
    }
    return false;
  }
  out.resize(kept);
  return true;
}

// One key of an object: absent keeps the default.
template <class T>
bool ReadField(const json& object, const char* key, T& out, const std::string& path, Error& error) {
  const json::object_t* fields = object.get_ptr<const json::object_t*>();
  if (!fields) return error.Fail(path, "an object");
  auto it = fields->find(key);
  if (it == fields->end()) return true;
  return ReadValue(it->second, out, path.empty() ? std::string(key) : path + "." + key, error);
}

// Logs the entries a read dropped, naming the file they came from.
void LogSkipped(std::string_view source, const std::vector<std::string>& skipped);

// Parses text (malformed, too large or too deeply nested JSON is an error, never an exception) and reads it
// into out; `error` says why it failed, and which entries it dropped when it did not.
template <class T>
bool ReadText(std::string_view text, T& out, Error& error) {
  std::string parse_error;
  json j = engine::ParseJson(text, &parse_error);
  if (j.is_discarded()) {
    error.message = parse_error;
    return false;
  }
  if (ReadValue(j, out, "", error)) return true;
  if (error.message.empty()) error.message = "(top level): unreadable record";
  return false;
}

// ReadText with the failure as a message and the dropped entries logged under `source`.
template <class T>
bool ParseText(std::string_view text, T& out, std::string* error_message = nullptr,
               std::string_view source = "JSON") {
  Error error;
  const bool ok = ReadText(text, out, error);
  if (ok) LogSkipped(source, error.skipped);
  if (!ok && error_message) *error_message = error.message;
  return ok;
}

// For nlohmann's from_json: the same reading, with a failure thrown as std::invalid_argument (callers of
// json::get<T>() catch it).
template <class T>
void ReadOrThrow(const json& j, T& v) {
  Error error;
  if (!ReadValue(j, v, "", error)) throw std::invalid_argument(error.message);
}

}  // namespace jsonread
