#pragma once
// Moves a node along a Bezier curve by De Casteljau's construction. Level 0 of the control array holds
// the N control points; level i (i >= 1) is work space of at least N - i entries. Progress runs at `speed`
// per second (the move lasts 1 / speed seconds) and the target ends exactly on the last control point.
// A move cannot be cancelled; it ends by itself (or with this component).
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}

class BezierManager : public engine::Component {
 public:
  using Levels = std::vector<std::vector<Vec3>>;

  // Control points in the target's parent space; the target moves by its local position. Work levels
  // shorter than the construction needs are grown here.
  void MoveObject(engine::Node* target, Levels array_move, float speed, std::function<void()> onComplete);
  // Control points at the world positions of the nodes (read once, now); the target moves by its world
  // position.
  void MoveObject(engine::Node* target, const std::vector<engine::Node*>& array_move, float speed,
                  std::function<void()> onComplete);

  engine::Sequence BezierMove(engine::Node* target, Levels array_move, float speed, bool world,
                              std::function<void()> onComplete);
};
