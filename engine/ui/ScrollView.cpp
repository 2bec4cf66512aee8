/*
 * Moves a content node inside a viewport by writing its local position, and derives the limits
 * from the two rectangles in the viewport's space. Drag events place the content directly,
 * measured from where the drag began; LateUpdate turns that movement into a velocity and, once the
 * drag is over, uses it to glide or springs the content back. LateUpdate ends by comparing
 * position and rectangles with the remembered ones and, on a change, refreshes the scrollbars and
 * raises the event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

float Get(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void Set(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}
float MinOf(const Rect& r, int axis) {
  return axis == 0 ? r.x : r.y;
}
float SizeOf(const Rect& r, int axis) {
  return axis == 0 ? r.w : r.h;
}

// Resistance of a drag past the edge: the further out, the less the content follows.
float RubberDelta(float over, float view_size) {
  if (view_size <= 0) return over;
  const float sign = over < 0 ? -1.0f : 1.0f;
  // An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the result stays
  // below view_size however large the overshoot grows.
  return (1 - 1 / (std::fabs(over) * 0.55f / view_size + 1)) * view_size * sign;
}

// A critically damped spring from `current` toward `target` reaching it in about `smooth_time`.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((target - current > 0) == (result > target)) {  // never overshoot the target
    result = target;
    speed = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

}  // namespace

// Each lookup that fails falls through to the next, ending at this node itself, so callers use the
// result without a null check.
Node* ScrollView::Viewport() const {
  if (viewport) return viewport;
  if (!viewport_path.empty())
    if (Node* v = node()->Find(viewport_path)) return v;
  if (Node* v = node()->Find("Viewport")) return v;
  return node();
}

Node* ScrollView::Content() const {
  if (content) return content;
  if (!content_path.empty())
    if (Node* c = node()->Find(content_path)) return c;
  return Viewport()->Find("Content");
}

Rect ScrollView::ViewBounds() const {
  const Widget* w = Viewport()->GetComponent<Widget>();
  return w ? w->LocalRect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
  Node* c = Content();
  const Widget* w = c ? c->GetComponent<Widget>() : nullptr;
  if (!w) return {};
  // The content's rectangle in the viewport's space (the content is the viewport's child).
  const Rect local = w->LocalRect();
  const Vec2 s = c->localScale();
  const Vec2 p = c->localPosition();
  Rect r{p.x + local.x * s.x, p.y + local.y * s.y, local.w * s.x, local.h * s.y};
  // A negative scale mirrors the rectangle: x 10 with w -50 becomes x -40 with w 50, so the edge
  // comparisons keep their order.
  if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
  if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
  // Content smaller than the view counts as the view's size, grown around its pivot.
  const Rect view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // Content 40 high in a view 100 high has an excess of 60: with pivot y 1 the bottom drops by
    // 60 and the top stays, with pivot y 0 only the top rises.
    const float excess = SizeOf(view, axis) - SizeOf(r, axis);
    if (excess <= 0) continue;
    const float pivot = axis == 0 ? w->pivot.x : w->pivot.y;
    if (axis == 0) {
      r.x -= excess * pivot;
      r.w = view.w;
    } else {
      r.y -= excess * pivot;
      r.h = view.h;
    }
  }
  return r;
}

namespace {

Vec2 AnchorPoint(const Rect& view, Vec2 pivot) {
  return {view.x + pivot.x * view.w, view.y + pivot.y * view.h};
}

}  // namespace

Vec2 ScrollView::AnchoredPosition() const {
  Node* c = Content();
  const Widget* w = c ? c->GetComponent<Widget>() : nullptr;
  if (!w) return {};
  return c->localPosition() - AnchorPoint(ViewBounds(), w->pivot);
}

// The inverse of AnchoredPosition. It writes the position directly, so a locked axis moves too and
// the velocity is left alone.
void ScrollView::SetAnchoredPosition(Vec2 anchored) {
  Node* c = Content();
  const Widget* w = c ? c->GetComponent<Widget>() : nullptr;
  if (!w) return;
  c->SetLocalPosition(anchored + AnchorPoint(ViewBounds(), w->pivot));
}

// Returns the correction to add, not the overshoot: a left edge at 20 in a view starting at 0
// gives -20. A locked axis stays 0.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_type == MovementType::Unrestricted) return offset;
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  if (horizontal) {
    const float min = content_rect.x + delta.x;
    const float max = content_rect.xMax() + delta.x;
    if (min > view.x)
      offset.x = view.x - min;  // the left edge comes first
    else if (max < view.xMax())
      offset.x = view.xMax() - max;
  }
  if (vertical) {
    const float min = content_rect.y + delta.y;
    const float max = content_rect.yMax() + delta.y;
    if (max < view.yMax())
      offset.y = view.yMax() - max;  // the top edge comes first
    else if (min > view.y)
      offset.y = view.y - min;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
  Node* c = Content();
  if (!c) return;
  const Vec2 now = c->localPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetLocalPosition(position);
}

// With 300 units hidden and the content starting 150 left of the view this gives 0.5. Content
// pulled past an edge gives values below 0 or above 1.
float ScrollView::horizontalNormalizedPosition() const {
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  if (content_rect.w <= view.w) return view.x > content_rect.x ? 1.0f : 0.0f;
  return (view.x - content_rect.x) / (content_rect.w - view.w);
}

float ScrollView::verticalNormalizedPosition() const {
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  if (content_rect.h <= view.h) return view.y > content_rect.y ? 1.0f : 0.0f;
  return (view.y - content_rect.y) / (content_rect.h - view.h);
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
  Node* c = Content();
  if (!c) return;
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  const float hidden = SizeOf(content_rect, axis) - SizeOf(view, axis);
  // With 300 units hidden, value 0.25 and a view starting at 0, the content must start at -75.
  // Content that fits is reported at the view's size, so hidden is 0.
  const float wanted_min = MinOf(view, axis) - value * hidden;
  Vec2 position = c->localPosition();
  // The local position marks the pivot, not the corner, so it is shifted by the distance the
  // corner has to travel.
  const float moved = Get(position, axis) + wanted_min - MinOf(content_rect, axis);
  if (std::fabs(moved - Get(position, axis)) > 0.01f) {
    Set(position, axis, moved);
    c->SetLocalPosition(position);
    // The jump ends a fling on this axis; the other axis keeps its speed.
    Set(m_velocity, axis, 0);
  }
}

Vec2 ScrollView::PointerInViewport(const PointerEventData& event) const {
  return Viewport()->WorldToLocal(event.world);
}

void ScrollView::OnPointerDown(PointerEventData&) {
  m_velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (!IsLive() || !Content()) return;
  m_pointer_start = PointerInViewport(event);
  m_content_start = Content()->localPosition();
  // The fling speed measures the finger from here on, not a jump made before the drag.
  m_prev_position = m_content_start;
  m_dragging = true;
  if (on_begin_drag) on_begin_drag(event);
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (!m_dragging || !IsLive() || !Content()) return;
  // Measured from the start of the drag and not from the last event, so the resistance applied
  // below does not build up.
  const Vec2 pointer_delta = PointerInViewport(event) - m_pointer_start;
  Vec2 position = m_content_start + pointer_delta;
  // Past the edges the content follows the finger less and less (elastic) or not at all (clamped).
  const Vec2 offset = CalculateOffset(position - Content()->localPosition());
  position += offset;
  if (movement_type == MovementType::Elastic) {
    const Rect view = ViewBounds();
    // Adding the offset has put the content exactly on the edge; subtracting the damped part lets
    // it hang out again.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
  }
  SetContentPosition(position);
  if (on_drag) on_drag(event);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (!m_dragging) return;
  m_dragging = false;
  if (on_end_drag) on_end_drag(event);
}

void ScrollView::OnEnable() {
  // Makes the next LateUpdate count as a change, which refreshes the scrollbars and raises the
  // event even if nothing moved.
  m_has_prev = false;
}

void ScrollView::OnDisable() {
  m_dragging = false;
  m_velocity = {};
}

void ScrollView::LateUpdate(float dt) {
  Node* c = Content();
  if (!c) return;
  const Vec2 offset = CalculateOffset({});
  if (!m_dragging && dt > 0 && (offset != Vec2{} || m_velocity != Vec2{})) {
    Vec2 position = c->localPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float speed = Get(m_velocity, axis);
      if (movement_type == MovementType::Elastic && Get(offset, axis) != 0) {
        const float now = Get(position, axis);
        Set(position, axis, SmoothDamp(now, now + Get(offset, axis), speed, elasticity, dt));
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at 0.135 a speed of 1000 is
        // 135 after one second, in however many steps.
        speed *= std::pow(deceleration_rate, dt);
        // Decay alone would never reach zero, and the content would keep creeping.
        if (std::fabs(speed) < 1) speed = 0;
        Set(position, axis, Get(position, axis) + speed * dt);
      } else {
        speed = 0;
      }
      Set(m_velocity, axis, speed);
    }
    if (movement_type == MovementType::Clamped) position += CalculateOffset(position - c->localPosition());
    SetContentPosition(position);
  }
  if (m_dragging && inertia && dt > 0 && m_has_prev) {
    // The finger's speed, smoothed over a few frames, becomes the fling velocity.
    const Vec2 frame_velocity = (c->localPosition() - m_prev_position) / dt;
    // At dt 0.02 a fifth of the difference is taken over; from dt 0.1 upward the new speed
    // replaces the old one.
    const float blend = std::min(1.0f, dt * 10);
    m_velocity = m_velocity + (frame_velocity - m_velocity) * blend;
  }
  if (!horizontal) m_velocity.x = 0;
  if (!vertical) m_velocity.y = 0;
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  const bool changed = !m_has_prev || c->localPosition() != m_prev_position ||
                       !(content_rect == m_prev_content) || !(view == m_prev_view);
  // Stored before the listeners run, so content they move is seen as a change in the next
  // LateUpdate.
  RememberState();
  if (changed) {
    UpdateScrollbar(horizontal_scrollbar, 0);
    UpdateScrollbar(vertical_scrollbar, 1);
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollView::UpdateScrollbar(Node* bar, int axis) const {
  if (!bar) return;
  Widget* track = bar->GetComponent<Widget>();
  Node* handle_node = bar->Find("Handle");
  Widget* handle = handle_node ? handle_node->GetComponent<Widget>() : nullptr;
  if (!track || !handle) return;
  const Rect content_rect = ContentBounds();
  const Rect view = ViewBounds();
  const float content_size = SizeOf(content_rect, axis);
  const float share = content_size > 0 ? std::clamp(SizeOf(view, axis) / content_size, 0.0f, 1.0f) : 1.0f;
  const Rect t = track->LocalRect();
  const float track_size = SizeOf(t, axis);
  // A view of 100 over content of 400 gives a share of 0.25, so 50 on a track of 200. The track
  // size is applied last, so the minimum length cannot push the handle beyond a short track.
  const float length = std::min(track_size, std::max(scrollbar_min_handle, track_size * share));
  const float normalized =
      std::clamp(axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition(), 0.0f, 1.0f);
  const float start = MinOf(t, axis) + (track_size - length) * normalized;  // from the left or bottom
  Vec2 size = handle->size;
  Set(size, axis, length);
  Set(size, 1 - axis, SizeOf(t, 1 - axis));
  handle->size = size;
  Vec2 p;
  // The local position is the pivot's place: start 75, length 50 and pivot 0.5 give 100.
  Set(p, axis, start + (axis == 0 ? handle->pivot.x : handle->pivot.y) * length);
  Set(p, 1 - axis,
      MinOf(t, 1 - axis) + (axis == 0 ? handle->pivot.y : handle->pivot.x) * SizeOf(t, 1 - axis));
  handle_node->SetLocalPosition(p);
}

void ScrollView::RememberState() {
  m_prev_position = Content()->localPosition();
  m_prev_content = ContentBounds();
  m_prev_view = ViewBounds();
  m_has_prev = true;
}

}  // namespace engine
