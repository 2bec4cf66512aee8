#pragma once
// The loading scene's driver. When the scene starts it creates the data hubs and starts the ad, game-service
// and analytics facades; after a 3.3-second wait it reads every table and save file (LoadJsonData), loads
// the settings, signs in when the player asked for it, shows the banner and opens "Main". Progress goes to
// the log as "Intro: ..." lines for scripted runs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/TableInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

class Intro : public engine::Component {
 public:
  static constexpr double kWaitSeconds = 3.3;
  static constexpr const char* kNextScene = "Main";

  // Steps 4a-4h, in order. Each loader logs what it could not read and leaves the fresh state in place.
  static void LoadJsonData();
  static void LoadStageData();
  static void LoadTableStageData();
  static void LoadSaveStageData();
  static void SetThemeListSort();
  static void CalculateModeThemeOpen();
  static void LoadTranslateData();
  static void LoadAchievementData();
  static void LoadDailyQuestData();
  static const TableThemeInfo* GetThemeInfoData(const std::vector<TableThemeInfo>& array_theme_info,
                                                MODE_TYPE mode_index, int theme_index);

  // The whole start-up load without the scene and without the wait: the hubs, every table and save file,
  // then the settings (DataManager.Init). Used by scripted tools and benchmarks.
  static void LoadAllData();

  bool IsLoaded() const { return m_loaded; }
  double WaitedSeconds() const { return m_waited; }

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void FinishLoading();
  bool m_started = false;
  bool m_loaded = false;
  uint64_t m_start_frame = 0;
  double m_waited = 0;
};

// Sets up the loading scene "Intro": a node with the Intro driver and a plain "Loading" child for the
// screens to dress later.
void BuildIntroScene(engine::Scene& scene);
