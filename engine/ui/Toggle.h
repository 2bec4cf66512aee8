#pragma once
// An on/off switch: a click flips it, the value-changed event reports the new value, and an optional
// graphic node (the check mark) is shown only while it is on.
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Node;

class Toggle : public Component, public IPointerClickHandler {
 public:
  EventBool onValueChanged;
  Node* graphic = nullptr;
  std::string graphic_path;  // templates name the graphic by its path below the toggle's node
  bool interactable = true;

  bool isOn() const { return m_on; }
  // notify = false sets the value without firing the event (when a screen shows a stored setting).
  void SetIsOn(bool on, bool notify = true);

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool m_on = false;
};

}  // namespace engine
