/*
 * Works out a child's layout sizes along one axis, starting from its Widget size and letting an
 * enabled LayoutElement replace each value that is set.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

LayoutSizes LayoutSizesOf(const Node& child, int axis) {
  LayoutSizes s;
  if (const Widget* w = child.GetComponent<Widget>()) s.preferred = axis == 0 ? w->size.x : w->size.y;
  if (const LayoutElement* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float min = axis == 0 ? e->min_width : e->min_height;
    const float preferred = axis == 0 ? e->preferred_width : e->preferred_height;
    const float flexible = axis == 0 ? e->flexible_width : e->flexible_height;
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  // A minimum of 50 with a preferred size of 30 gives 50, so preferred minus minimum is not
  // negative.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace engine
