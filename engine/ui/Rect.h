#pragma once
// An axis-aligned rectangle in layout units: (x, y) is the bottom-left corner, y grows upward.
#include "engine/base/Vec2.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

// The overlap of two rectangles (zero-sized when they do not meet).
constexpr Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = a.x > b.x ? a.x : b.x;
  const float y0 = a.y > b.y ? a.y : b.y;
  const float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax();
  const float y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
  return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

}  // namespace engine
