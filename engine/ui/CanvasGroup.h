#pragma once
// Alpha for a whole subtree (popups and fades multiply it into everything below), and a switch that makes
// the subtree ignore touches.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocks_raycasts = true;  // false: nothing below this node takes a press
  bool interactable = true;     // false: buttons and toggles below ignore clicks (a popup while it animates)

  // False when a live group on `node` or above it is not interactable.
  static bool AllowsInteraction(const Node* node);
};

}  // namespace engine
