#include "kit/TweenPosition.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "kit/UtilTween.h"

void TweenPosition::OnEnable() {
  if (!m_target) m_target = node();
  if (m_onAwake) Play();
}

void TweenPosition::OnDisable() {
  // A pass stopped here never reaches its end: the target stays where the last frame put it.
  engine::StopSequence(m_move_sequence);
}

void TweenPosition::Play() {
  engine::StopSequence(m_move_sequence);
  ++m_play_count;
  isfirst = true;
  m_move_sequence = engine::StartSequence(this, Move(!m_reverse));
}

void TweenPosition::ResetStart() {
  Write(m_from);
}

float TweenPosition::getValueEaseType(float from, float to, float time) const {
  switch (m_ease_type) {
    case TWEEN_EASE_TYPE::LINER:
      return UtilTween::Linear(from, to, time);
    case TWEEN_EASE_TYPE::Spring:
      return UtilTween::Spring(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutCubic:
      return UtilTween::EaseOutCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutBack:
      return UtilTween::EaseOutBack(from, to, time);
  }
  return 0;
}

void TweenPosition::Write(const Vec3& value) {
  m_current = value;
  engine::Node* target = m_target ? m_target : node();
  if (target) target->SetLocalPosition(value.xy());
}

engine::Sequence TweenPosition::Move(bool forward) {
  const unsigned play = m_play_count;
  if (m_time <= 0)
    engine::Log::Errorf("TweenPosition '{}': m_time {} is not positive", node()->Path(), m_time);
  for (;;) {
    const Vec3 start = forward ? m_from : m_to;
    const Vec3 end = forward ? m_to : m_from;
    float p = 0;
    while (p < 1) {
      p = m_time > 0 ? p + engine::Time::DeltaTime() / m_time : 1.0f;
      // An axis whose ends agree stays exactly on its start value, whatever the curve does.
      Write({start.x == end.x ? start.x : getValueEaseType(start.x, end.x, p),
             start.y == end.y ? start.y : getValueEaseType(start.y, end.y, p),
             start.z == end.z ? start.z : getValueEaseType(start.z, end.z, p)});
      co_await engine::WaitFrame();
    }
    Write(end);
    if (m_action_complete) {
      // One-shot: cleared after it runs, together with anything it installed for itself.
      std::function<void()> complete = std::move(m_action_complete);
      m_action_complete = nullptr;
      complete();
      m_action_complete = nullptr;
      if (play != m_play_count) co_return;  // the callback called Play(): that pass runs now
    }
    bool next = false;
    if (m_pingpong) {
      if (m_loop || isfirst) {
        next = true;
        forward = !forward;
      }
    } else if (m_loop) {
      next = true;
      forward = !m_reverse;
    }
    isfirst = false;
    if (!next) co_return;
  }
}
