#pragma once
// Sizes a child asks of its layout group. A value below 0 is unset. A child without a LayoutElement has a
// minimum of 0, its current Widget size as its preferred size and no flexible share.
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class LayoutElement : public Component {
 public:
  bool ignore_layout = false;  // the group leaves this child where it is
  float min_width = -1;
  float min_height = -1;
  float preferred_width = -1;
  float preferred_height = -1;
  float flexible_width = -1;
  float flexible_height = -1;
};

// The sizes a group reads for one child along one axis (0 = width, 1 = height).
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};
LayoutSizes LayoutSizesOf(const Node& child, int axis);

}  // namespace engine
