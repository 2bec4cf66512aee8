/*
 * Builds a throwaway game environment around each test and gives it helpers that run frames by
 * hand. SetUp resets the engine's global state, points files, preferences and assets at a new
 * folder and drops cached data; TearDown stops sequences, destroys the singletons and deletes the
 * folder. A derived fixture with its own SetUp or TearDown has to call these, and loads its scene
 * after the base SetUp.
 */
#pragma once
// A live scene on a fixed step for the screen tests: fresh clock, random seed, data folder and
// preferences, the game's assets (plus an optional folder of test-only templates searched first).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/TableManager.h"
#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/AnimClip.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Templates.h"
#include "services/GameServiceManager.h"

namespace uitest {

inline std::string MakeTempDir() {
  // A writable array, because mkdtemp replaces the six X characters in place.
  char tmpl[] = "/tmp/hexfit-ui-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  return dir ? dir : "/tmp";
}

class UiTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    engine::Time::Reset();
    engine::Random::Seed(11);
    engine::Input::Reset();
    m_dir = MakeTempDir();
    engine::Files::SetDataDir(m_dir);
    // Singletons left by an earlier test go before the new preferences open, so none carries old
    // state into this test.
    ForgetHubs();
    engine::Prefs::Open(m_dir + "/prefs.json");
    std::vector<std::string> roots;
    if (UseTestAssets()) roots.push_back(m_dir + "/assets");
    roots.push_back(HEXFIT_BAKED_ASSETS);
    roots.push_back(HEXFIT_SOURCE_ASSETS);
    engine::Assets::SetRoots(roots);
    // Cached templates and clips outlive a change of roots, so ones read for an earlier test could
    // otherwise be served here.
    engine::Templates::ClearCache();
    engine::AnimClip::ClearCache();
  }
  void TearDown() override {
    engine::Sequences::Shutdown();
    ForgetHubs();
    engine::Templates::ClearCache();
    engine::Fonts::Clear();  // the fonts the test's texts opened close with it, as at the app's end
    std::string cmd = "rm -rf '" + m_dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot clean " << m_dir;
  }
  // An override returns true to have the folder WriteAsset fills searched.
  virtual bool UseTestAssets() const { return false; }

  static void ForgetHubs() {
    // Sequences stop first, while the scenes and singletons they may act on still exist.
    engine::Sequences::Shutdown();
    engine::SceneManager::Shutdown();
    DataManager::DestroyInstance();
    TranslateManager::DestroyInstance();
    TableManager::DestroyInstance();
    GameServiceManager::DestroyInstance();
  }

  // A test-only asset file below the first asset root.
  void WriteAsset(const std::string& path, const std::string& text) {
    const std::string full = m_dir + "/assets/" + path;
    engine::Files::MakeDirectories(full.substr(0, full.rfind('/')));
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
  }

  static void Step(float dt = kStep) { engine::StepFrame(dt); }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  static void StepSeconds(float seconds) {
    // Adding half rounds to the nearest step: 0.6 seconds become 36 steps, even if the division
    // lands just under 36.
    const int n = int(seconds / kStep + 0.5f);
    Steps(n);
  }
  static void Back() {
    engine::StepFrame(kStep, [] {
      engine::Input::Back();
      return true;
    });
  }

  std::string m_dir;
};

}  // namespace uitest
