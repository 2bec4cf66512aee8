#include "play/ExplosionParticles.h"

#include "engine/scene/Node.h"

void ExplosionParticles::OnEnable() {
  if (m_array_particles.empty())  // the layout's children are the particles, in playing order
    for (int i = 0; i < node()->ChildCount(); ++i) m_array_particles.push_back(node()->Child(i));
  engine::StartSequence(this, PlayParticles());
}

void ExplosionParticles::OnDisable() {
  // The running sequence stops with the object.
  for (engine::Node* p : m_array_particles)
    if (p) p->SetActive(false);
}

engine::Sequence ExplosionParticles::PlayParticles() {
  for (size_t i = 0; i < m_array_particles.size(); ++i) {
    if (engine::Node* p = m_array_particles[i]) {
      p->SetActive(false);
      p->SetActive(true);  // restarts it
    }
    co_await engine::WaitSeconds(m_play_gap);
  }
}
