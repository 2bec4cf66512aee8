// Particle emitters: bursts, streams, the pool's limit, and restarting by switching the node off and on.
#include <gtest/gtest.h>

#include "engine/app/StepFrame.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ParticleEmitter.h"

namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(5);
    engine::SceneManager::Register("P", [](engine::Scene&) {});
    engine::SceneManager::Load("P");
    node = engine::SceneManager::Active()->root()->CreateChild("Effect");
    node->SetActive(false);  // set up first, then show it, as a template does
    emitter = node->AddComponent<engine::ParticleEmitter>();
    emitter->lifetime = 0.5f;
    emitter->lifetime_jitter = 0;
  }
  void TearDown() override { engine::SceneManager::Shutdown(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine::StepFrame(1 / 60.f);
  }
  engine::Node* node = nullptr;
  engine::ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticlesTest, BurstLivesItsLifetimeAndShowingAgainRestartsIt) {
  emitter->burst = 5;
  node->SetActive(true);
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_EQ(emitter->AliveCount(), 5);
  Run(29);  // 0.483 s
  EXPECT_EQ(emitter->AliveCount(), 5);
  Run(2);
  EXPECT_EQ(emitter->AliveCount(), 0);
  Run(40);  // past its duration with nothing in flight
  EXPECT_FALSE(emitter->isPlaying());

  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(emitter->AliveCount(), 5);
  node->SetActive(false);  // hiding clears what is in flight
  EXPECT_EQ(emitter->AliveCount(), 0);
}

TEST_F(ParticlesTest, StreamFollowsItsRateAndThePoolNeverGrows) {
  emitter->burst = 0;
  emitter->rate = 60;  // one a frame
  emitter->duration = 0.25f;
  node->SetActive(true);
  Run(10);
  EXPECT_EQ(emitter->AliveCount(), 10);
  Run(20);  // the stream stopped at 0.25 s: fifteen made, none old enough to go yet
  EXPECT_EQ(emitter->AliveCount(), 15);
  Run(20);
  EXPECT_EQ(emitter->AliveCount(), 0);

  emitter->max_particles = 8;
  emitter->burst = 20;
  emitter->Play();
  EXPECT_EQ(emitter->AliveCount(), 8);
}

}  // namespace
