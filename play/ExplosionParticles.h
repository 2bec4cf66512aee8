#pragma once
// Restarts a row of particle effects one after another while its object is shown.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Node;
}

class ExplosionParticles : public engine::Component {
 public:
  std::vector<engine::Node*> m_array_particles;
  float m_play_gap = 1.0f;

  engine::Sequence PlayParticles();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
