/*
 * Gives each services test its own temporary data folder, a pinned local date, a reset engine
 * clock and scenes shut down both before and after the body. A fixture that overrides SetUp or
 * TearDown has to call these as well, setting up after them and tearing down before them. Time
 * passes only when a test steps frames.
 */
#pragma once
// A fresh data folder, clock and persistent scene for each services test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace servicestest {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    char tmpl[] = "/tmp/hexfit-services-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    m_dir = dir ? dir : "/tmp";
    engine::Files::SetDataDir(m_dir);
    engine::Assets::SetRoots({std::string(HEXFIT_BAKED_ASSETS), std::string(HEXFIT_SOURCE_ASSETS)});
    engine::Time::Reset();
    engine::LocalTime::Pin({2026, 12, 23, 10, 0, 0});
    engine::SceneManager::Shutdown();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    engine::LocalTime::Unpin();
    const std::string cmd = "rm -rf '" + m_dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot clean " << m_dir;
  }
  // One frame of the given length, as the app loop runs it.
  static void Frame(double dt = 1.0 / 60) { engine::StepFrame(dt); }
  static void Run(double seconds) {
    // Adding one half rounds to the nearest frame: 0.1 seconds gives 6.5, cut to 6 frames.
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }
  std::string m_dir;
};

}  // namespace servicestest
