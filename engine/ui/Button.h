#pragma once
// A clickable node: click listeners (added and removed by target, like any Event), an interactable flag,
// and press and disabled tints on the node's Image.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  EventVoid onClick;

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool pressed() const { return m_pressed; }

  Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
  Color disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

 private:
  void ApplyTint();
  bool m_interactable = true;
  bool m_pressed = false;
};

}  // namespace engine
