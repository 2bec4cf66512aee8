#pragma once
// Follows the pointer while dragged and remembers where it was dropped.
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace demo {

class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  int drops() const { return m_drops; }

 private:
  int m_drops = 0;
};

}  // namespace demo
