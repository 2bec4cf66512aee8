#pragma once
// A small particle effect: when it plays, it throws out a burst of sprites (and, with a rate, a stream for
// `duration` seconds) that fly, fall with gravity, shrink and fade over their lifetime. Switching the node
// off and on again restarts it, which is how the game's effects replay it. Particles live in a fixed pool
// in the node's own space; the frame path allocates nothing.
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Sprite;

class ParticleEmitter : public Widget {
 public:
  ParticleEmitter() { raycast_target = false; }

  std::string sprite;  // atlas sprite; empty: plain squares
  int burst = 12;      // particles thrown at once when it plays
  float rate = 0;      // particles per second afterwards, for `duration` seconds
  float duration = 1;
  bool loop = false;  // the stream starts over after `duration` (burst included)
  bool play_on_enable = true;
  int max_particles = 64;
  float lifetime = 0.8f, lifetime_jitter = 0.2f;  // seconds
  float speed = 300, speed_jitter = 100;          // layout units per second
  float angle = 90, spread = 360;                 // degrees: the direction and the width of the cone
  Vec2 gravity{0, -600};
  float start_size = 24, end_size = 8;
  Color start_color, end_color{1, 1, 1, 0};

  void Play();
  // Stops emitting; `clear` also removes the particles in flight.
  void Stop(bool clear = false);
  bool isPlaying() const { return m_playing; }
  int AliveCount() const;

  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override {
    if (play_on_enable) Play();
  }
  void OnDisable() override { Stop(true); }
  void Update(float dt) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 0;
    bool alive = false;
  };
  void Emit();

  std::vector<Particle> m_pool;
  bool m_playing = false;
  float m_elapsed = 0, m_owed = 0;  // time since play; particles due but not yet emitted
  const Sprite* m_sprite = nullptr;
  int m_sprite_generation = -1;
};

}  // namespace engine
