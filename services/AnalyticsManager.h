#pragma once
// The analytics facade: each operation sends one named event with one parameter to both services (`cloud`,
// then `engine`), which in this build keep them in files in the data folder. Every event also goes to the
// log as "Analytics: <event> <param>=<value>".
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/base/Connection.h"
#include "engine/scene/Component.h"
#include "services/CloudAnalyticsManager.h"
#include "services/EngineAnalyticsManager.h"

class AnalyticsManager : public engine::Component {
 public:
  using GET_HINT_PLACE = ::GET_HINT_PLACE;
  enum class ANALYTICS_SCENE_TYPE : int { NONE = 0, QUEST = 1, HINT_VIDEO = 2, DAILY_MISSION = 3 };

  // The stage the player has selected, read when an event is sent.
  struct Selection {
    MODE_TYPE mode = MODE_TYPE::NONE;
    int theme_index = 0;
    int stage_index = 0;
  };
  static void SetSelectionSource(std::function<Selection()> source);

  // The one instance, created on a persistent scene object "AnalyticsManager" when none exists.
  static AnalyticsManager* Instance();

  void Init();
  void SendStartStage();
  void SendClearStage();
  void SendClearTime(int time);
  void SendUseHint(int hint_count);
  void SendGetHint(GET_HINT_PLACE hint_place, int count);
  void SendQuestTheme(MODE_TYPE mode, int theme_index);
  void SendQuestStar(int count);
  void SendUseStar(MODE_TYPE mode, int themeIndex);
  void SendViewScene(ANALYTICS_SCENE_TYPE scene);

  bool IsInitialized() const { return m_initialized; }

  // Labels: "CLASSIC01", "CLASSIC_01_007", "007", "TRICK_03".
  static std::string ThemeLabel(MODE_TYPE mode, int theme_index);
  static std::string StageLabel(MODE_TYPE mode, int theme_index, int stage_index);
  static std::string StageNumber(int stage_index);
  static std::string ThemeCode(MODE_TYPE mode, int theme_index);

  CloudAnalyticsManager cloud;
  EngineAnalyticsManager engine;

  ~AnalyticsManager() override;

 private:
  void LogEvent(const std::string& name, const std::string& param, const std::string& value);
  void LogEvent(const std::string& name, const std::string& param, int value);
  void OnAppPause(bool paused);
  static inline AnalyticsManager* instance = nullptr;
  bool m_initialized = false;
  std::vector<::engine::Connection> m_links;  // the app's pause and the state scripts read
};

const char* ToString(MODE_TYPE mode);
const char* ToString(AnalyticsManager::GET_HINT_PLACE place);
const char* ToString(AnalyticsManager::ANALYTICS_SCENE_TYPE scene);
