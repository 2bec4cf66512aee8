/*
 * Moves its node along with the pointer during a drag, makes it the last sibling when the drag
 * begins, and counts and logs the drop.
 */
#include "app/demo/Draggable.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace demo {

void Draggable::OnBeginDrag(engine::PointerEventData&) {
  node()->SetAsLastSibling();
}

void Draggable::OnDrag(engine::PointerEventData& event) {
  // Adding the movement, rather than jumping to the pointer, keeps the block held at the point
  // where it was grabbed.
  node()->SetWorldPosition(node()->WorldPosition() + event.delta);
}

void Draggable::OnEndDrag(engine::PointerEventData&) {
  ++m_drops;
  const engine::Vec2 p = node()->localPosition();
  engine::Log::Infof("Demo: dropped at {:.0f} {:.0f}", p.x, p.y);
}

}  // namespace demo
