#include "kit/TweenScale.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "kit/UtilTween.h"

void TweenScale::OnEnable() {
  if (!m_target) m_target = node();
  if (m_onAwake) Play();
}

void TweenScale::OnDisable() {
  engine::StopSequence(m_move_sequence);
}

void TweenScale::Play() {
  engine::StopSequence(m_move_sequence);
  ++m_play_count;
  isfirst = true;
  m_move_sequence = engine::StartSequence(this, Move(!m_reverse));
}

void TweenScale::ResetStart() {
  Write(m_from);
}

float TweenScale::getValueEaseType(float from, float to, float time) const {
  switch (m_ease_type) {
    case TWEEN_EASE_TYPE::LINER:
      return UtilTween::Linear(from, to, time);
    case TWEEN_EASE_TYPE::Spring:
      return UtilTween::Spring(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutCubic:
      return UtilTween::EaseOutCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseInCubic:
      return UtilTween::EaseInCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseInOutSine:
      return UtilTween::EaseInOutSine(from, to, time);
  }
  return 0;
}

void TweenScale::Write(const Vec3& value) {
  m_current = value;
  engine::Node* target = m_target ? m_target : node();
  if (target) target->SetLocalScale(value.xy());
}

engine::Sequence TweenScale::Move(bool forward) {
  const unsigned play = m_play_count;
  if (m_time <= 0) engine::Log::Errorf("TweenScale '{}': m_time {} is not positive", node()->Path(), m_time);
  for (;;) {
    const Vec3 start = forward ? m_from : m_to;
    const Vec3 end = forward ? m_to : m_from;
    float p = 0;
    while (p < 1) {
      p = m_time > 0 ? p + engine::Time::DeltaTime() / m_time : 1.0f;
      Write({start.x == end.x ? start.x : getValueEaseType(start.x, end.x, p),
             start.y == end.y ? start.y : getValueEaseType(start.y, end.y, p),
             start.z == end.z ? start.z : getValueEaseType(start.z, end.z, p)});
      co_await engine::WaitFrame();
    }
    Write(end);
    if (m_action_complete) {
      // Kept for the next pass; moved out while it runs so that it may replace itself safely.
      std::function<void()> complete = std::move(m_action_complete);
      m_action_complete = nullptr;
      complete();
      if (!m_action_complete) m_action_complete = std::move(complete);
      if (play != m_play_count) co_return;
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
