#pragma once
// Alpha for a whole subtree (popups and fades multiply it into everything below), and a switch that makes
// the subtree ignore touches.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocks_raycasts = true;  // false: nothing below this node takes a press
};

}  // namespace engine
