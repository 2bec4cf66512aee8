#pragma once
// Pointer events delivered to UI nodes. The press goes to the top-most (last drawn) live node whose Widget
// is a raycast target and contains the point; each event is handed to the first component of that node
// implementing the handler interface or, failing that, of its nearest ancestor. A drag begins once the
// pointer has moved more than the drag threshold (screen pixels) from the press; a click is a release on
// the pressed node without a drag.
#include "engine/base/Vec2.h"

namespace engine {

class Node;

struct PointerEventData {
  Vec2 position;     // screen pixels, origin top-left, y down
  Vec2 world;        // canvas units
  Vec2 delta;        // canvas units since the previous event
  Vec2 press_world;  // canvas units where the press began
  bool dragging = false;
  int pointer_id = 0;
  Node* press_node = nullptr;  // the node the press hit (before bubbling)
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
