#pragma once
// Reading component properties from a template: each reader leaves the value alone when the key is absent
// and reports a wrongly typed value in `error`.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Vec2.h"
#include "engine/ui/Color.h"

namespace engine::props {

// False (with the first unexpected key in `error`) when `props` has a key outside `allowed` ("type" is
// always allowed).
bool OnlyKeys(const nlohmann::json& props, std::initializer_list<std::string_view> allowed,
              std::string& error);
bool Read(const nlohmann::json& props, const char* key, float& out, std::string& error);
bool Read(const nlohmann::json& props, const char* key, int& out, std::string& error);
bool Read(const nlohmann::json& props, const char* key, bool& out, std::string& error);
bool Read(const nlohmann::json& props, const char* key, std::string& out, std::string& error);
// [x, y]; a single number means both.
bool Read(const nlohmann::json& props, const char* key, Vec2& out, std::string& error);
// "#RRGGBB[AA]" or [r, g, b] / [r, g, b, a] with channels 0..1.
bool Read(const nlohmann::json& props, const char* key, Color& out, std::string& error);

}  // namespace engine::props
