/*
 * Keeps an on/off value; a real change updates the graphic before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (m_on == on) return;
  m_on = on;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (interactable && IsLive() && CanvasGroup::AllowsInteraction(node())) SetIsOn(!m_on);
}

void Toggle::ShowGraphic() {
  // While `graphic` is null the path is looked up again on each call.
  if (!graphic && !graphic_path.empty() && node()) graphic = node()->Find(graphic_path);
  if (graphic) graphic->SetActive(m_on);
}

}  // namespace engine
