#pragma once
// A colour with alpha, each channel 0..1.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
