#include "kit/TweenPasses.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

TweenPasses::TweenPasses(const char* kind, const Vec3& rest, bool keeps_callback)
    : m_from(rest), m_to(rest), m_kind(kind), m_keeps_callback(keeps_callback), m_current(rest) {}

void TweenPasses::OnEnable() {
  if (!m_target) m_target = node();
  if (m_onAwake) Play();
}

void TweenPasses::OnDisable() {
  // A pass stopped here never reaches its end: the target stays where the last frame put it.
  engine::StopSequence(m_move_sequence);
}

void TweenPasses::Play() {
  engine::StopSequence(m_move_sequence);
  ++m_play_count;
  isfirst = true;
  m_move_sequence = engine::StartSequence(this, Move(!m_reverse));
}

void TweenPasses::ResetStart() {
  Write(m_from);
}

void TweenPasses::Write(const Vec3& value) {
  m_current = value;
  engine::Node* target = m_target ? m_target : node();
  if (target) Apply(*target, value);
}

engine::Sequence TweenPasses::Move(bool forward) {
  const unsigned play = m_play_count;
  if (m_time <= 0) engine::Log::Errorf("{} '{}': m_time {} is not positive", m_kind, node()->Path(), m_time);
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
      // Moved out while it runs, so that it may replace itself safely.
      std::function<void()> complete = std::move(m_action_complete);
      m_action_complete = nullptr;
      complete();
      if (!m_keeps_callback)
        m_action_complete = nullptr;  // one-shot: cleared with anything it installed for itself
      else if (!m_action_complete)
        m_action_complete = std::move(complete);  // kept for the next pass
      if (play != m_play_count) co_return;        // the callback called Play(): that pass runs now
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
