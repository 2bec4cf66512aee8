/*
 * Runs a particle pool that Play sizes, Emit fills, Update ages and moves, and Draw paints. Update
 * advances live particles even after emission has stopped, so those in flight finish their course.
 * All of these work on the same pool, where a dead slot is free for the next Emit; nothing is
 * erased or reordered.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEmitter::Play() {
  const size_t capacity = size_t(std::max(0, max_particles));
  if (m_pool.size() != capacity) m_pool.assign(capacity, Particle{});  // sized once, reused after
  for (auto& p : m_pool) p.alive = false;
  m_playing = true;
  m_elapsed = 0;
  m_owed = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleEmitter::Stop(bool clear) {
  m_playing = false;
  if (clear)
    for (auto& p : m_pool) p.alive = false;
}

int ParticleEmitter::AliveCount() const {
  int n = 0;
  for (const auto& p : m_pool) n += p.alive;
  return n;
}

// Takes the first dead slot. With angle 90 and spread 60 the direction falls between 60 and 120
// degrees.
void ParticleEmitter::Emit() {
  for (auto& p : m_pool) {
    if (p.alive) continue;
    const float direction = (angle + Random::Range(-0.5f, 0.5f) * spread) * kDegrees;
    const float v = std::max(0.0f, speed + Random::Range(-1.0f, 1.0f) * speed_jitter);
    p.position = {};
    p.velocity = {std::cos(direction) * v, std::sin(direction) * v};
    // The floor keeps life above zero, since Draw divides age by it.
    p.life = std::max(0.01f, lifetime + Random::Range(-1.0f, 1.0f) * lifetime_jitter);
    p.age = 0;
    p.alive = true;
    return;
  }
  // The pool is full: the particle is skipped rather than the pool grown.
}

void ParticleEmitter::Update(float dt) {
  for (auto& p : m_pool) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  if (!m_playing) return;
  m_elapsed += dt;
  if (rate > 0 && m_elapsed <= duration) {
    // Fractions carry over between frames: at rate 30 and dt 0.05, 1.5 particles are due, one is
    // emitted and 0.5 stays owed.
    m_owed += rate * dt;
    while (m_owed >= 1) {
      Emit();
      m_owed -= 1;
    }
  }
  if (m_elapsed >= duration) {
    if (loop) {
      m_elapsed = 0;
      m_owed = 0;
      for (int i = 0; i < burst; ++i) Emit();
    } else if (AliveCount() == 0) {
      // A finished effect counts as playing until its last particle has died.
      m_playing = false;
    }
  }
}

void ParticleEmitter::Draw(DrawContext& ctx) {
  if (!node()) return;
  // The lookup is repeated only when the atlas generation differs from the remembered one.
  if (!sprite.empty() && m_sprite_generation != Atlas::Generation()) {
    m_sprite_generation = Atlas::Generation();
    m_sprite = Atlas::Find(sprite);
  }
  SDL_Texture* page = m_sprite ? Atlas::PageTexture(ctx.renderer(), m_sprite->page) : nullptr;
  if (!sprite.empty() && !page) return;  // a missing sprite draws nothing (logged once by the atlas)
  const SpritePixels px = m_sprite ? Atlas::PixelsOf(*m_sprite) : SpritePixels{};
  for (const auto& p : m_pool) {
    if (!p.alive) continue;
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // Halfway from 24 to 8 the size is 16, so half is 8.
    const float half = (start_size + (end_size - start_size) * t) * 0.5f;
    const Vec2 a = node()->LocalToWorld(p.position - Vec2{half, half});
    const Vec2 b = node()->LocalToWorld(p.position + Vec2{half, half});
    // A negative scale can swap the two corners; taking the minimum and the absolute difference
    // keeps the size from going negative.
    const Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const Color c = Mix(start_color, end_color, t);
    if (page)
      ctx.DrawTexture(page, px.x, px.y, px.w, px.h, world, c, false, false, m_sprite->opaque);
    else
      ctx.FillRect(world, c);
  }
}

}  // namespace engine
