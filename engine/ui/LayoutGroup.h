#pragma once
// Arranges the active children of its node one after another along an axis, inside the node's Widget
// rectangle less the padding: vertical groups from the top down, horizontal ones from the left. Each
// LateUpdate it lays the children out again (cheap: one pass over the children, no allocation), so rows
// added or resized during the frame are in place before it is drawn; LayoutNow() does it at once.
//
// Sizes along the main axis: with child_control_size the children get sizes between their minimum and
// preferred sizes when space is short, their preferred sizes plus a share of the extra space by their
// flexible weights otherwise (child_force_expand gives every child a weight of at least 1). Without it the
// children keep their own sizes. Across the axis a controlled child takes the inner size when it is
// flexible (or force-expanded), else its preferred size (at most the inner size, at least its minimum).
// Whatever is left over on either axis places the children by child_alignment.
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Node;

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool child_control_width = true;
  bool child_control_height = true;
  bool child_force_expand_width = true;
  bool child_force_expand_height = true;

  void LayoutNow();
  // Minimum and preferred length of all children along the group's axis, padding included.
  float TotalMinLength() const;
  float TotalPreferredLength() const;

 protected:
  explicit LayoutGroup(int axis) : m_axis(axis) {}
  void LateUpdate(float dt) override;

 private:
  int m_axis;  // 0: horizontal, 1: vertical
};

}  // namespace engine
