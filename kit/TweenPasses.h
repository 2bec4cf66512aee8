#pragma once
// What the position and scale tweens share: a value animated from m_from to m_to over m_time seconds, in
// passes: once, there and back (ping-pong), or for ever (loop). A subclass names the curve and where the
// value goes, and whether its completion callback is kept for the next passes or runs once.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "kit/Vec3.h"

namespace engine {
class Node;
}

class TweenPasses : public engine::Component {
 public:
  engine::Node* m_target = nullptr;  // empty: this component's node, filled when it becomes active
  Vec3 m_from;
  Vec3 m_to;
  float m_time = 1.0f;  // seconds per pass
  bool m_onAwake = false;
  bool m_loop = false;
  bool m_pingpong = false;
  bool m_reverse = false;
  bool isfirst = false;
  std::function<void()> m_action_complete;
  engine::SequenceHandle m_move_sequence;

  // Starts from the beginning (stopping a running pass).
  void Play();
  // Puts the target on m_from at once, whatever m_reverse says.
  void ResetStart();
  // One pass (and the passes that follow it, by the ping-pong and loop rules).
  engine::Sequence Move(bool forward);
  // The component's curve; 0 for an unlisted ease type.
  virtual float getValueEaseType(float from, float to, float time) const = 0;

  // The last value written to the target, z included.
  Vec3 current() const { return m_current; }

 protected:
  TweenPasses(const char* kind, const Vec3& rest, bool keeps_callback);
  void OnEnable() override;
  void OnDisable() override;
  // Puts the value on the target (our nodes are flat: z is kept but never written).
  virtual void Apply(engine::Node& target, const Vec3& value) = 0;

 private:
  void Write(const Vec3& value);

  const char* m_kind;
  bool m_keeps_callback;
  Vec3 m_current;
  unsigned m_play_count = 0;  // a Play from inside the callback supersedes the running pass
};
