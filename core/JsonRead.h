#pragma once
// Checked reading of table records from JSON, without exceptions. A record reads its keys one by one:
// a missing key keeps the field's default, an unknown key is ignored, and a value of the wrong type (or an
// integer outside the int range) fails the whole read with a message naming the key path.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace jsonread {

using json = nlohmann::json;

// Where a read failed and why; empty while nothing failed.
struct Error {
  std::string message;
  bool Fail(const std::string& path, std::string_view expected) {
    if (message.empty())
      message = (path.empty() ? std::string("(top level)") : path) + ": expected " + std::string(expected);
    return false;
  }
};

bool ReadValue(const json& j, int& out, const std::string& path, Error& error);
bool ReadValue(const json& j, bool& out, const std::string& path, Error& error);
bool ReadValue(const json& j, std::string& out, const std::string& path, Error& error);
bool ReadValue(const json& j, double& out, const std::string& path, Error& error);  // any number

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
  return FromJson(j, out, path, error);
}

template <class T>
bool ReadValue(const json& j, std::vector<T>& out, const std::string& path, Error& error) {
  if (!j.is_array()) return error.Fail(path, "an array");
  out.clear();
  out.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    if (!ReadValue(j[i], out[i], path + "[" + std::to_string(i) + "]", error)) return false;
  }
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

// Parses text (malformed JSON is an error, never an exception) and reads it into out.
template <class T>
bool ParseText(std::string_view text, T& out, std::string* error_message = nullptr) {
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  Error error;
  bool ok;
  if (j.is_discarded()) {
    error.message = "not valid JSON";
    ok = false;
  } else {
    ok = ReadValue(j, out, "", error);
    if (!ok && error.message.empty()) error.message = "unreadable record";
  }
  if (!ok && error_message)
    *error_message = error.message.empty() ? std::string("(top level)") : error.message;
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
