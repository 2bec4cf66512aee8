#pragma once
// Animates a node's local scale from m_from to m_to over m_time seconds, in passes like TweenPosition. Its
// completion callback is kept: it runs at the end of every pass. The callback may install another one for
// the next passes; clearing it from inside itself does not take (clear it from outside).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}

class TweenScale : public engine::Component {
 public:
  enum class TWEEN_EASE_TYPE { LINER = 0, Spring = 1, EaseOutCubic = 2, EaseInCubic = 3, EaseInOutSine = 4 };

  engine::Node* m_target = nullptr;  // empty: this component's node, filled when it becomes active
  Vec3 m_from{1, 1, 1};
  Vec3 m_to{1, 1, 1};
  float m_time = 1.0f;  // seconds per pass
  bool m_onAwake = false;
  bool m_loop = false;
  TWEEN_EASE_TYPE m_ease_type = TWEEN_EASE_TYPE::LINER;
  bool m_pingpong = false;
  bool m_reverse = false;
  bool isfirst = false;
  std::function<void()> m_action_complete;
  engine::SequenceHandle m_move_sequence;

  void Play();
  void ResetStart();
  engine::Sequence Move(bool forward);
  float getValueEaseType(float from, float to, float time) const;

  Vec3 current() const { return m_current; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Write(const Vec3& value);

  Vec3 m_current{1, 1, 1};
  unsigned m_play_count = 0;
};
