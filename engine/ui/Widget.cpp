/*
 * Converts between a widget's local rectangle and world space through its node, and gives nodes a
 * widget on demand.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Rect Widget::WorldRect() const {
  const Rect local = LocalRect();
  if (!node()) return local;
  const Vec2 a = node()->LocalToWorld({local.x, local.y});
  const Vec2 b = node()->LocalToWorld({local.xMax(), local.yMax()});
  // Sorts the corners: with an x scale of -1, corners at 50 and -50 give x = -50 and width 100.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Widget::ContainsWorldPoint(Vec2 world) const {
  if (!node()) return false;
  const Vec2 scale = node()->WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;  // a collapsed node covers nothing
  return LocalRect().Contains(node()->WorldToLocal(world));
}

Widget* Widget::Ensure(Node* node) {
  if (!node) return nullptr;
  if (auto* w = node->GetComponent<Widget>()) return w;
  return node->AddComponent<Widget>();
}

}  // namespace engine
