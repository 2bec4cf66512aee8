#pragma once
// Clips the drawing and the hit testing of its node's descendants (and the node itself) to the node's
// Widget rectangle.
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Mask : public Component {
 public:
  // The clip rectangle in world space (the node's Widget rect; empty when the node has no Widget).
  Rect WorldClip() const;
};

}  // namespace engine
