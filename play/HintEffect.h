#pragma once
// The hint flight: an item flies along a curve from the hint button to a block's solution cell, then the
// caller shows the ghost there. Items are pooled; the pool starts empty and grows by two.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}
class BezierManager;

class HintEffect : public engine::Component {
 public:
  engine::Node* m_trans_from = nullptr;
  BezierManager* bezierManager = nullptr;
  engine::Node* m_trans_hide = nullptr;
  engine::Node* m_trans_show = nullptr;
  std::vector<engine::Node*> m_stack_hint;

  void Init();
  void CreateHint();
  void Push(engine::Node* trans_target);
  engine::Node* Pop();
  void ShowHintItem(Vec3 vec_to, std::function<void()> onComplete);

  int CreatedItems() const { return m_created; }

 protected:
  void Awake() override;

 private:
  int m_created = 0;
};
