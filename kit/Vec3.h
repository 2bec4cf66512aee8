#pragma once
// A 3-vector of the tween and Bezier data. Our scene is flat (z is always 0): x and y reach the node,
// z is carried along so that data written for three axes keeps its meaning.
#include "engine/base/Vec2.h"

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(engine::Vec2 v) : x(v.x), y(v.y) {}
  constexpr engine::Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};
