#pragma once
// A fresh data folder, preference store, clock and hubs for every test, and a "launch" that runs the whole
// start-up load the way the loading scene does (without its wait).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/TableManager.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "data/TranslateManager.h"
#include "engine/base/Assets.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "services/GameServiceManager.h"
#include "services/ProgressServices.h"

namespace datatest {

inline std::string FixtureRoot() {
  return std::string(HEXFIT_SOURCE_DIR) + "/tests/data/fixtures";
}

inline std::string MakeTempDir() {
  char tmpl[] = "/tmp/hexfit-data-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  return dir ? dir : "/tmp";
}

// Drops every hub so the next access starts from nothing, as a new process does.
inline void ForgetHubs() {
  DataManager::DestroyInstance();
  TranslateManager::DestroyInstance();
  TableManager::DestroyInstance();
  GameServiceManager::DestroyInstance();
  engine::SceneManager::Shutdown();
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    m_dir = MakeTempDir();
    engine::Files::SetDataDir(m_dir);
    engine::Files::SetFaultHook(nullptr);
    engine::FileGroup::Reset();
    engine::Assets::SetRoots({FixtureRoot()});
    engine::Time::Reset();
    engine::LocalTime::Pin({2026, 12, 23, 10, 0, 0});
    engine::Random::Seed(7);
    SetDeviceSystemLanguage(SystemLanguage::English);
    ForgetHubs();
    engine::Prefs::Open(PrefsPath());
  }
  void TearDown() override {
    engine::Files::SetFaultHook(nullptr);
    engine::FileGroup::Reset();
    ForgetHubs();
    engine::LocalTime::Unpin();
    std::string cmd = "rm -rf '" + m_dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot clean " << m_dir;
  }

  // A new launch over the same data folder and preferences.
  void Launch() {
    ForgetHubs();
    engine::FileGroup::Reset();
    engine::FileGroup::Replay();  // as the app does before it reads the folder
    engine::Prefs::Open(PrefsPath());
    ConnectProgressServices();
    StartupLoad::LoadAllData();
  }

  std::string PrefsPath() const { return m_dir + "/prefs.json"; }
  std::string DataPath(const std::string& name) const { return m_dir + "/Data/" + name; }
  std::string Read(const std::string& name) const {
    auto text = engine::Files::ReadText(DataPath(name));
    return text ? *text : std::string("<missing>");
  }
  // Plain (not synced) write of a save file, as another program or a damaged disk might leave it.
  void Write(const std::string& name, const std::string& text) {
    engine::Files::MakeDirectories(m_dir + "/Data");
    std::ofstream out(DataPath(name), std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << name;
  }

  DataManager& Hub() { return DataManager::Instance(); }
  DataManager::StageData& Stage() { return *DataManager::Instance().stage; }
  GameModeData& Mode(MODE_TYPE mode) { return *Stage().GetModeByType(mode); }
  GameThemeData& Theme(MODE_TYPE mode, int theme) { return *Mode(mode).GetThemeByIndex(theme); }
  StageSaveData& StageOf(MODE_TYPE mode, int theme, int stage) {
    return *Theme(mode, theme).GetStageByIndex(stage);
  }

  void Select(MODE_TYPE mode, int theme, int stage) {
    Stage().SetSelectedMode(mode);
    Stage().SetSelectedTheme(theme);
    Stage().SetSelectedStage(stage);
  }
  // Plays stages 1..last of a theme in order (NORMAL play).
  void ClearUpTo(MODE_TYPE mode, int theme, int last) {
    Hub().SetGameType(GAME_TYPE::NORMAL);
    for (int s = 1; s <= last; ++s) {
      Select(mode, theme, s);
      Stage().StartStage();
      Stage().ClearStage();
    }
  }

  std::string m_dir;
};

}  // namespace datatest
