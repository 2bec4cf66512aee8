#include "app/Scenes.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/demo/DemoScene.h"
#include "data/AchievementNode.h"
#include "data/AdsNode.h"
#include "data/CloudSave.h"
#include "data/DataManager.h"
#include "data/ProgressDump.h"
#include "data/SystemLanguage.h"
#include "data/TranslateManager.h"
#include "engine/app/App.h"
#include "engine/automation/Automation.h"
#include "engine/base/Connection.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "play/TutorialClassic.h"
#include "services/GameServiceManager.h"
#include "services/ShareClass.h"
#include "ui/InitScene.h"
#include "ui/Intro.h"
#include "ui/LanguageFonts.h"
#include "ui/LoadingScreen.h"
#include "ui/MainScene.h"
#include "ui/TermsEU.h"
#include "ui/TermsKR.h"
#include "ui/TermsManager.h"

namespace hexfit {
namespace {

bool g_dump_progress = false;

// The device's language decides the first language of a new player; the country tells simplified from
// traditional Chinese.
void ApplyDeviceLanguage() {
  SetDeviceSystemLanguage(
      SystemLanguageFromLocale(engine::Device::SystemLanguage() + "-" + engine::Device::Country()));
}

// The game service's saved game holds the whole progress; one loaded back replaces the save files and the
// game starts again from its loading scene, which reads them as on any launch.
void WireCloudSave() {
  static const std::vector<std::string> keys = cloudsave::PrefKeys(
      {TutorialClassic::TUTORIAL_CLASSIC_FIRST, TutorialClassic::TUTORIAL_CLASSIC_SECOND});
  GameServiceManager::Instance().SetSavedGameContent(
      [] { return cloudsave::Make(keys); },
      [](const std::string& data) {
        std::string error;
        if (!cloudsave::Apply(data, keys, &error)) {
          engine::Log::Errorf("CloudSave: the saved game was refused ({})", error);
          return false;
        }
        engine::SceneManager::Load("Intro");
        return true;
      });
}

}  // namespace

// How many watched videos the VIEW_AD achievement has counted, for scripted runs.
void RegisterAchievementStates() {
  static std::vector<engine::Connection> states;  // registering the scenes again replaces them
  states.clear();
  states.push_back(engine::Automation::RegisterState("achievement.view_ad", [] {
    const auto& hub = DataManager::Instance();
    if (!hub.achievement) return std::string("-");
    for (const auto& data : hub.achievement->m_achievement_datas)
      if (data.type == ACHIEVEMENT_TYPE::VIEW_AD) return std::to_string(data.current);
    return std::string("-");
  }));
  // The interstitial pacing counters.
  states.push_back(engine::Automation::RegisterState("ads.scene_changes", [] {
    const auto& hub = DataManager::Instance();
    return hub.ads ? std::to_string(hub.ads->changeSceneCount) : std::string("-");
  }));
  states.push_back(engine::Automation::RegisterState("ads.stage_clears", [] {
    const auto& hub = DataManager::Instance();
    return hub.ads ? std::to_string(hub.ads->stageClearCount) : std::string("-");
  }));
}

// The two consent keys as the preference store holds them.
void RegisterTermsStates() {
  static std::vector<engine::Connection> states;  // registering the scenes again replaces them
  states.clear();
  states.push_back(engine::Automation::RegisterState(
      "terms.kr", [] { return std::to_string(engine::Prefs::GetInt(TermsManager::m_keyTermsKR, 0)); }));
  states.push_back(engine::Automation::RegisterState(
      "terms.eu", [] { return std::to_string(engine::Prefs::GetInt(TermsManager::m_keyTermsEU, 0)); }));
}

void RegisterScenes() {
  RegisterAchievementStates();
  RegisterTermsStates();
  FollowLanguageWithFonts();
  WireCloudSave();
  // Where the platform has no share sheet the text goes to the clipboard, and a notice says so.
  ShareClass::SetCopiedMessage([] { return TranslateManager::Instance().GetLanguageText("Share_Copied"); });
  // The first scene decides whether a consent comes before the loading scene.
  // It shows the loading screen's art from its first frame on (with an empty bar), so the window never
  // opens black before the loading scene takes over the same picture.
  engine::SceneManager::Register(InitScene::kSceneName, [](engine::Scene& scene) {
    BuildInitScene(scene);
    BuildLoadingScreen(scene);
  });
  engine::SceneManager::Register("TermsKR", BuildTermsKRScene);
  engine::SceneManager::Register("TermsEU", BuildTermsEUScene);
  engine::SceneManager::Register("Intro", [](engine::Scene& scene) {
    ApplyDeviceLanguage();
    BuildIntroScene(scene);
    BuildLoadingScreen(scene);
  });
  RegisterMainScene();
  // The engine's own demo, kept as a check of the platform layer (`--start-scene Demo`).
  engine::SceneManager::Register("Demo", demo::BuildDemoScene);
  // `--dump-progress`: loads the player's progress as a launch does, prints it as JSON and ends.
  engine::SceneManager::Register("DumpProgress", [](engine::Scene&) {
    ApplyDeviceLanguage();
    const std::string json = LoadAndDumpProgress();
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    engine::App::Quit();
  });
}

const char* StartScene() {
  return g_dump_progress ? "DumpProgress" : InitScene::kSceneName;
}

void RequestProgressDump() {
  g_dump_progress = true;
}

}  // namespace hexfit
