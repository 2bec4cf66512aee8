#pragma once
// A scroll view: a content node moved inside a viewport by finger drags, vertically and/or horizontally,
// with inertia after the finger lets go and elastic (or clamped, or no) bounds.
//
// Nodes: the viewport is `viewport`, else the node at `viewport_path`, else a child named "Viewport", else
// this node; the content is `content`, else the node at `content_path` (below this node), else the
// viewport's child named "Content". The content is a child of the viewport; both
// carry a Widget whose rectangle is what is compared. Content shorter than the viewport keeps to the edge
// its pivot names (a pivot at the top keeps it at the top).
//
// Normalized positions: horizontal 0 = left edge shown, 1 = right edge; vertical 0 = bottom, 1 = top.
// Content that fits in the view reports 0 on that axis (1 once it lies past the view's left/bottom edge).
//
// Each LateUpdate moves the content by the velocity (decelerating by deceleration_rate per second) or
// springs it back inside the bounds (elastic), and raises onValueChanged with the normalized position
// when the content or the rectangles changed since the last frame. The viewport's Widget should be a raycast
// target, so that drags between rows reach the view. Subclasses (the recycling list)
// override the drag handlers and run their own late step after ScrollView::LateUpdate.
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine {

class Node;

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Node* content = nullptr;
  Node* viewport = nullptr;
  // Paths below this node, used while the pointers above are empty (templates name them this way).
  std::string content_path;
  std::string viewport_path;
  bool horizontal = false;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the content takes (about) to spring back
  bool inertia = true;
  float deceleration_rate = 0.135f;  // the share of the velocity kept after one second
  // Scrollbars: nodes with a Widget (the track) and a child "Handle" with a Widget, which the view sizes
  // and places each LateUpdate by the visible share and the normalized position. Shown or hidden by the
  // owner (the recycling list's visibility rule).
  Node* horizontal_scrollbar = nullptr;
  Node* vertical_scrollbar = nullptr;
  float scrollbar_min_handle = 20;  // layout units

  Event<Vec2> onValueChanged;  // the normalized position
  // Called after the view's own handling of each drag step.
  std::function<void(PointerEventData&)> on_begin_drag, on_drag, on_end_drag;

  Node* Content() const;
  Node* Viewport() const;

  Vec2 velocity() const { return m_velocity; }
  void SetVelocity(Vec2 v) { m_velocity = v; }
  void StopMovement() { m_velocity = {}; }
  bool dragging() const { return m_dragging; }
  // Moves the point a running drag measures from, after the owner moved the content under the finger
  // (a looping list wrapping to its other copy), so the drag carries on from there.
  void MoveDragOrigin(Vec2 delta) { m_content_start += delta; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
  }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // The content's position from its resting place: (0, 0) puts the content's pivot on the same point of
  // the viewport's rectangle (a top-pivoted list at its top, a left-pivoted one at its left end).
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 anchored);

  // The content's and the viewport's rectangles in the viewport's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  // The press stops a moving list (the first touch of a fling catches it).
  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  // The movement step; public so a subclass (or a test) can run it.
  void LateUpdate(float dt) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetNormalizedPosition(float value, int axis);
  // How far the content (moved by `delta`) lies outside the bounds, per axis (0 inside).
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 PointerInViewport(const PointerEventData& event) const;
  void RememberState();
  void UpdateScrollbar(Node* bar, int axis) const;

  Vec2 m_velocity;
  bool m_dragging = false;
  Vec2 m_pointer_start;
  Vec2 m_content_start;
  // What the last frame saw, to tell whether the value changed.
  Vec2 m_prev_position;
  Rect m_prev_content;
  Rect m_prev_view;
  bool m_has_prev = false;
};

}  // namespace engine
