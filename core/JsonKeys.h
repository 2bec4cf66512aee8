#pragma once
// A record's JSON keys, declared once in the order its files hold them, and used both to read and to
// write. Beside the record:
//   template <class R, class Key>
//   requires jsonkeys::Is<R, StageSaveData>
//   void VisitKeys(R& v, Key&& key) { key("index", v.index); key("isOpen", v.isOpen); ... }
// jsonkeys::Read reads each key with the checked reader (a missing key keeps the default, an unknown key is
// ignored, a value of the wrong type fails naming the key path); jsonkeys::Write writes them in that order,
// enumerations as numbers and records and lists of records through their own keys. A field stored in a
// form of its own passes a wrapper with its own ReadKey and WriteKey overloads.
#include <nlohmann/json.hpp>

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "core/JsonRead.h"

namespace jsonkeys {

// R is T or const T: the same keys serve the reader (T&) and the writer (const T&).
template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

template <class T>
concept HasKeys = requires(const T& v) {
  VisitKeys(v, [](const char*, const auto&) {});
};

template <class T>
bool ReadKey(const nlohmann::json& j, const char* key, T& field, const std::string& path,
             jsonread::Error& error) {
  return jsonread::ReadField(j, key, field, path, error);
}

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <class J, class T>
J Stored(const T& v);

template <class J, class T>
void WriteKey(J& j, const char* key, const T& field) {
  j[key] = Stored<J>(field);
}

// Every key of `out` from the object `j`; false (with `error`) at the first key that fails.
template <class T>
bool Read(const nlohmann::json& j, T& out, const std::string& path, jsonread::Error& error) {
  bool ok = true;
  VisitKeys(out, [&](const char* key, auto&& field) {
    if (ok) ok = ReadKey(j, key, field, path, error);
  });
  return ok;
}

// `v` as an object of its keys, in their declared order (an ordered_json keeps it).
template <class J, class T>
void Write(J& j, const T& v) {
  j = J::object();
  VisitKeys(v, [&](const char* key, const auto& field) { WriteKey(j, key, field); });
}

template <class J, class T>
J Stored(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return J(static_cast<int>(v));
  } else if constexpr (HasKeys<T>) {
    J j;
    Write(j, v);
    return j;
  } else if constexpr (kIsList<T>) {
    J list = J::array();
    for (const auto& entry : v) list.push_back(Stored<J>(entry));
    return list;
  } else {
    return J(v);
  }
}

}  // namespace jsonkeys
