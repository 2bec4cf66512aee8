/*
 * Looks the Widget up on each call and caches nothing between calls.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

Rect Mask::WorldClip() const {
  const Widget* w = node() ? node()->GetComponent<Widget>() : nullptr;
  return w ? w->WorldRect() : Rect{};
}

}  // namespace engine
