/*
 * Flies a pooled item from the hint button to a target point and reports its arrival. ShowHintItem
 * lays out a curve, takes an item with Pop and hands it to bezierManager; when the flight ends the
 * item goes back through Push before the caller's callback runs. Idle items wait under the
 * inactive hide node and are the only ones in m_stack_hint.
 */
#include "play/HintEffect.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "kit/BezierManager.h"

namespace {
constexpr const char* kItemTemplate = "InGame/HintItem";
}

void HintEffect::Awake() {
  if (!m_trans_from) m_trans_from = node()->Find("From");
  if (!m_trans_hide) m_trans_hide = node()->Find("Hide");
  if (!m_trans_show) m_trans_show = node()->Find("Show");
  if (!bezierManager) bezierManager = node()->GetComponent<BezierManager>();
  if (!bezierManager) bezierManager = node()->AddComponent<BezierManager>();
  if (m_trans_hide) m_trans_hide->SetActive(false);
}

void HintEffect::Init() {
  CreateHint();
  CreateHint();
}

void HintEffect::CreateHint() {
  if (!m_trans_hide) return;
  engine::Node* item = engine::Templates::Instantiate(kItemTemplate, m_trans_hide);
  if (!item) return;
  ++m_created;
  Push(item);
}

void HintEffect::Push(engine::Node* trans_target) {
  if (!trans_target || !m_trans_hide) return;
  trans_target->SetParent(m_trans_hide);
  trans_target->SetLocalScale(1.0f);
  m_stack_hint.push_back(trans_target);
}

engine::Node* HintEffect::Pop() {
  if (m_stack_hint.empty()) {
    CreateHint();
    CreateHint();
  }
  // Still empty when the hide node or the template is missing; ShowHintItem then calls back at
  // once, without a flight.
  if (m_stack_hint.empty()) return nullptr;
  engine::Node* item = m_stack_hint.back();
  m_stack_hint.pop_back();
  if (m_trans_show) item->SetParent(m_trans_show, true);
  return item;
}

void HintEffect::ShowHintItem(Vec3 vec_to, std::function<void()> onComplete) {
  // The start point sits at the hint button, wherever the layout puts it; read it in the flight's space.
  engine::Vec2 from;
  if (m_trans_from && m_trans_show)
    from = m_trans_show->WorldToLocal(m_trans_from->WorldPosition());
  else if (m_trans_from)
    from = m_trans_from->localPosition();
  const Vec3 p0(from.x, from.y, 0);
  // The middle point takes its x at random from the start or the target, and its y halfway between
  // them. From (0, 0) to (100, 200) it is (0, 100) or (100, 100), so the curve bows to one side or
  // the other.
  const float mid_x = engine::Random::Range(0, 2) == 0 ? p0.x : vec_to.x;
  const Vec3 p1(mid_x, (p0.y + vec_to.y) / 2.0f, 0);
  BezierManager::Levels path(3);
  path[0] = {p0, p1, vec_to};
  path[1].resize(2);
  path[2].resize(1);
  engine::Node* item = Pop();
  if (!item || !bezierManager) {
    if (onComplete) onComplete();
    return;
  }
  item->SetLocalPosition(p0.xy());
  bezierManager->MoveObject(item, std::move(path), 2.0f, [this, item, onComplete = std::move(onComplete)] {
    Push(item);
    if (onComplete) onComplete();
  });
}
