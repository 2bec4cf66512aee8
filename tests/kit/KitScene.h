#pragma once
// A live scene with a fixed-step frame for the toolkit's component tests.
#include <gtest/gtest.h>

#include "engine/app/StepFrame.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"

class KitScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    engine::Time::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    engine::SceneManager::Register("Kit", [](engine::Scene&) {});
    engine::SceneManager::Load("Kit");
  }
  void TearDown() override {
    engine::Sequences::Shutdown();
    engine::SceneManager::Shutdown();
  }
  engine::Node* Root() const { return engine::SceneManager::Active()->root(); }
  // One frame of the app loop.
  static void Step(float dt = kStep) { engine::StepFrame(dt); }
};
