/*
 * Places a node's children in a row or column inside its Widget's rectangle. LayoutNow first
 * totals the children's sizes, derives from them how far to shrink or how much spare length to
 * share, and then sets each child's size and position in child order. All passes must filter with
 * TakesPart and read sizes through LayoutSizesOf in the same way, or the totals no longer match
 * what is placed. The two Total methods answer how long the run would be without moving anything.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// The flag of a disabled LayoutElement does not count, so such a child is laid out as usual.
bool TakesPart(const Node& child) {
  if (!child.IsActiveSelf()) return false;
  const LayoutElement* e = child.GetComponent<LayoutElement>();
  return !(e && e->enabled() && e->ignore_layout);
}

// 0 = start (left or top), 0.5 = middle, 1 = end (right or bottom), per axis.
float AlignmentOf(TextAnchor anchor, int axis) {
  // Reads the anchors as three rows of three: value 5 has column 2 and row 1, which gives 1
  // (right) horizontally and 0.5 (middle) vertically.
  const int i = int(anchor);
  return axis == 0 ? float(i % 3) * 0.5f : float(i / 3) * 0.5f;
}

float Get(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void Set(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void LayoutGroup::LateUpdate(float) {
  LayoutNow();
}

float LayoutGroup::TotalMinLength() const {
  float total = 0;
  int count = 0;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    const Node& c = *node()->Child(i);
    if (!TakesPart(c)) continue;
    const bool control = m_axis == 0 ? child_control_width : child_control_height;
    const LayoutSizes s = LayoutSizesOf(c, m_axis);
    // A child whose length the group does not control cannot be shrunk, so its preferred size
    // counts as its minimum.
    total += control ? s.min : s.preferred;
    ++count;
  }
  const float pad = m_axis == 0 ? float(padding.left + padding.right) : float(padding.top + padding.bottom);
  return total + pad + (count > 1 ? spacing * float(count - 1) : 0);
}

float LayoutGroup::TotalPreferredLength() const {
  float total = 0;
  int count = 0;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    const Node& c = *node()->Child(i);
    if (!TakesPart(c)) continue;
    total += LayoutSizesOf(c, m_axis).preferred;
    ++count;
  }
  const float pad = m_axis == 0 ? float(padding.left + padding.right) : float(padding.top + padding.bottom);
  return total + pad + (count > 1 ? spacing * float(count - 1) : 0);
}

void LayoutGroup::LayoutNow() {
  Widget* self = node()->GetComponent<Widget>();
  if (!self) return;
  const Rect rect = self->LocalRect();
  const int main = m_axis;
  const int cross = 1 - m_axis;
  const float inner_main =
      main == 0 ? rect.w - float(padding.left + padding.right) : rect.h - float(padding.top + padding.bottom);
  const float inner_cross = cross == 0 ? rect.w - float(padding.left + padding.right)
                                       : rect.h - float(padding.top + padding.bottom);
  const bool control_main = main == 0 ? child_control_width : child_control_height;
  const bool control_cross = cross == 0 ? child_control_width : child_control_height;
  const bool expand_main = main == 0 ? child_force_expand_width : child_force_expand_height;
  const bool expand_cross = cross == 0 ? child_force_expand_width : child_force_expand_height;

  // First pass: totals along the main axis.
  float total_min = 0, total_preferred = 0, total_flexible = 0;
  int count = 0;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    const Node& c = *node()->Child(i);
    if (!TakesPart(c)) continue;
    LayoutSizes s = LayoutSizesOf(c, main);
    if (!control_main) s.min = s.preferred;
    if (expand_main) s.flexible = std::max(s.flexible, 1.0f);
    total_min += s.min;
    total_preferred += s.preferred;
    total_flexible += s.flexible;
    ++count;
  }
  // Leaves before the gap count below could become -1.
  if (count == 0) return;
  const float gaps = spacing * float(count - 1);
  const float available = inner_main - gaps;
  float shrink = 1;  // between min (0) and preferred (1) when space is short
  // With minimums totalling 100, preferred sizes totalling 300 and 200 available, shrink is (200 -
  // 100) / (300 - 100) = 0.5, so each child gets halfway between its two sizes. Below the total
  // minimum it stays 0 and the run overflows. Equal totals take the other branch, which avoids
  // dividing by zero.
  if (control_main && available < total_preferred)
    shrink = total_preferred > total_min
                 ? std::max(0.0f, (available - total_min) / (total_preferred - total_min))
                 : 0;
  const float extra = std::max(0.0f, available - total_preferred);
  // Spare length is split by flexible weight: 60 units over weights 1 and 2 add 20 and 40.
  const bool share_extra = control_main && extra > 0 && total_flexible > 0;
  float used = 0;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    const Node& c = *node()->Child(i);
    if (!TakesPart(c)) continue;
    LayoutSizes s = LayoutSizesOf(c, main);
    if (expand_main) s.flexible = std::max(s.flexible, 1.0f);
    // Must stay the same formula as `length` in the placing loop, since the starting cursor is
    // derived from this sum.
    used += !control_main ? s.preferred : (s.min + (s.preferred - s.min) * shrink);
    if (share_extra) used += extra * s.flexible / total_flexible;
  }
  used += gaps;
  // Leftover space along the main axis moves the whole run by the alignment.
  float cursor = std::max(0.0f, inner_main - used) * AlignmentOf(child_alignment, main);

  for (int i = 0; i < node()->ChildCount(); ++i) {
    Node& c = *node()->Child(i);
    if (!TakesPart(c)) continue;
    Widget* w = Widget::Ensure(&c);
    // Main axis.
    LayoutSizes s = LayoutSizesOf(c, main);
    if (expand_main) s.flexible = std::max(s.flexible, 1.0f);
    float length = !control_main ? s.preferred : s.min + (s.preferred - s.min) * shrink;
    if (share_extra) length += extra * s.flexible / total_flexible;
    // Cross axis.
    const LayoutSizes x = LayoutSizesOf(c, cross);
    float breadth = x.preferred;
    if (control_cross) {
      const float flexible = expand_cross ? std::max(x.flexible, 1.0f) : x.flexible;
      // A flexible child fills the inner breadth but does not go below its minimum; others keep
      // their preferred size within limits. Raising the upper limit to x.min keeps the bounds in
      // order, as std::clamp requires: preferred 80, minimum 50 and an inner breadth of 40 give
      // 50.
      breadth = flexible > 0 ? std::max(inner_cross, x.min)
                             : std::clamp(x.preferred, x.min, std::max(x.min, inner_cross));
    }
    // A child broader than the inner rectangle gets offset 0, so it starts at the left or top edge
    // and overflows on the other side.
    const float cross_offset = std::max(0.0f, inner_cross - breadth) * AlignmentOf(child_alignment, cross);

    Vec2 size = w->size;
    Set(size, main, length);
    Set(size, cross, breadth);
    if (control_main || control_cross) w->size = size;
    const Vec2 scale = c.localScale();
    const float main_extent = length * Get(scale, main);
    const float cross_extent = breadth * Get(scale, cross);

    // Offsets from the top-left corner of the inner rectangle (x right, y down), then to node space.
    const float from_left = main == 0 ? cursor : cross_offset;
    const float from_top = main == 1 ? cursor : cross_offset;
    const float width = main == 0 ? main_extent : cross_extent;
    const float height = main == 1 ? main_extent : cross_extent;
    const float left = rect.x + float(padding.left) + from_left;
    // The rectangle's y runs up, so the distance from the top is subtracted from yMax.
    const float top = rect.yMax() - float(padding.top) - from_top;
    // A node's position is where its pivot sits, so the pivot's share of the scaled size is added
    // to the left and bottom edges. With left 10, width 100 and pivot.x 0.5, x becomes 60; with
    // top 200, height 40 and pivot.y 0.5, y becomes 180.
    c.SetLocalPosition({left + w->pivot.x * width, top - height + w->pivot.y * height});
    // Advances by the scaled extent, so the next child starts one spacing after the visible end of
    // this one.
    cursor += main_extent + spacing;
  }
}

}  // namespace engine
