#pragma once
// The rectangle of a UI node, in layout units of its node's space. Image and Text derive from it; a plain
// container node adds a bare Widget. A node carries at most one Widget (or subclass).
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawContext;

class Widget : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};  // (0,0) bottom-left, (1,1) top-right of the rectangle sits on the node's position
  bool raycast_target = false;  // false: touches pass through to whatever lies below

  // The rectangle in the node's own space (before its position and scale).
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  // The rectangle in world (canvas) space; negative scales are normalised.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 world) const;

  // Draws this element; the renderer calls it in tree order for live widgets.
  virtual void Draw(DrawContext& /*context*/) {}

  // The node's Widget, added when the node has none.
  static Widget* Ensure(Node* node);
};

}  // namespace engine
