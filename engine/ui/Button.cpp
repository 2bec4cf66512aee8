/*
 * Tracks a button's pressed and interactable state and shows it as a tint on the Image of the same
 * node. Handlers that change the state call ApplyTint afterwards.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  m_interactable = interactable;
  // Forgets the press, so the button does not look pressed when it becomes interactable again.
  if (!interactable) m_pressed = false;
  ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!m_interactable) return;
  m_pressed = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  m_pressed = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
  if (m_interactable && IsLive() && CanvasGroup::AllowsInteraction(node())) onClick.Invoke();
}

void Button::OnDisable() {
  m_pressed = false;
  ApplyTint();
}

void Button::ApplyTint() {
  Image* image = node() ? node()->GetComponent<Image>() : nullptr;
  if (!image) return;
  image->state_tint = !m_interactable ? disabled_tint : m_pressed ? pressed_tint : Color::White();
}

}  // namespace engine
