#pragma once
// Animates a node's local position from m_from to m_to over m_time seconds, in passes: once, there and
// back (ping-pong), or for ever (loop). The completion callback is one-shot: it runs at the end of the
// first pass after it was set and is then cleared.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}

class TweenPosition : public engine::Component {
 public:
  enum class TWEEN_EASE_TYPE { LINER = 0, Spring = 1, EaseOutCubic = 2, EaseOutBack = 3 };

  engine::Node* m_target = nullptr;  // empty: this component's node, filled when it becomes active
  Vec3 m_from;
  Vec3 m_to;
  float m_time = 1.0f;  // seconds per pass
  bool m_onAwake = false;
  bool m_loop = false;
  bool m_pingpong = false;
  bool m_reverse = false;
  bool isfirst = false;
  TWEEN_EASE_TYPE m_ease_type = TWEEN_EASE_TYPE::LINER;
  std::function<void()> m_action_complete;
  engine::SequenceHandle m_move_sequence;

  // Starts from the beginning (stopping a running pass).
  void Play();
  // Puts the target on m_from at once, whatever m_reverse says.
  void ResetStart();
  // One pass (and the passes that follow it, by the ping-pong and loop rules).
  engine::Sequence Move(bool forward);
  // The component's curve; 0 for an unlisted ease type.
  float getValueEaseType(float from, float to, float time) const;

  // The last value written to the target, z included.
  Vec3 current() const { return m_current; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Write(const Vec3& value);

  Vec3 m_current;
  unsigned m_play_count = 0;  // a Play from inside the callback supersedes the running pass
};
