/*
 * Parses hex colour strings into channels from 0 to 1, and does the blending and weighting that
 * shading builds on.
 */
#include "Color.h"

#include <cstdlib>
#include <string>

namespace bake {

Rgba Hex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return Rgba{1, 0, 1, 1};
  auto part = [&](size_t i) {
    return std::strtol(std::string(hex.substr(i, 2)).c_str(), nullptr, 16) / 255.0;
  };
  return Rgba{part(1), part(3), part(5), hex.size() == 9 ? part(7) : 1.0};
}

// t is not clamped: 0 gives a, 1 gives b, 0.5 the midpoint.
Rgba Mix(Rgba a, Rgba b, double t) {
  return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double Luma(Rgba c) {
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

}  // namespace bake
