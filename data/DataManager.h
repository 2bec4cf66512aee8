#pragma once
// The data hub: the progress, daily, achievement, ad-pacing and screen-side nodes, the star and hint
// counters, the running game's state and the player's settings. Every change of a counter or setting is
// written to the preference store at once.
#include <vector>

#include "core/DataNode.h"
#include "core/Enums.h"
#include "data/SystemLanguage.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

class AdsNode;
class UIData;

class DataManager : public Singleton<DataManager> {
 public:
  class AchievementNode;
  class DailyData;
  class StageData;

  // Preference keys.
  static constexpr const char* KEY_GET_STAR_COUNT = "KEY_GET_STAR_COUNT";
  static constexpr const char* KEY_GET_HINT_COUNT = "KEY_GET_HINT_COUNT";
  static constexpr const char* KEY_GET_LANGUAGE = "KEY_GET_LANGUAGE";
  static constexpr const char* KEY_GET_BGM_ON = "KEY_GET_BGM_ON";
  static constexpr const char* KEY_GET_SFX_ON = "KEY_GET_SFX_ON";
  static constexpr const char* KEY_GET_LOAD_CLEAR_DATA = "KEY_GET_LOAD_CLEAR_DATA";
  static constexpr const char* KEY_GOOGLE_LOGIN_ENABLE = "KEY_GOOGLE_LOGIN_ENABLE";

  DataNode::Member<AchievementNode> achievement;
  DataNode::Member<AdsNode> ads;
  DataNode::Member<DailyData> daily;
  DataNode::Member<StageData> stage;
  DataNode::Member<UIData> uidata;

  EventInteger m_event_star_count;  // the new total
  EventInteger m_event_hint_count;  // the new total
  EventVoid m_event_change_game_state;
  EventVoid m_event_change_language;
  EventVoid m_event_change_sound_onoff;

  GAME_STATE m_game_state = GAME_STATE::START_EFFECT;
  GAME_TYPE m_game_type = GAME_TYPE::NORMAL;
  NOTICE_TYPE m_notice_type = NOTICE_TYPE::NONE;
  int m_star_count = 0;
  int m_hint_count = 0;

  SystemLanguage m_language = SystemLanguage::Unknown;  // none selectable until the first SetLanguage
  std::vector<SystemLanguage> m_enable_languages;
  bool isBGM_ON = true;
  bool isSFX_ON = true;
  bool isLoadClearData = true;

  void ListDataNodes(DataNode::List& list);

  // Counters.
  void SetStarCount(int count);
  void SetHintCount(int count);
  void AddStarCount(int delta);
  void AddHintCount(int delta);

  // The running game.
  void SetGameState(GAME_STATE state);
  void SetGameType(GAME_TYPE type) { m_game_type = type; }
  void SetNoticeType(NOTICE_TYPE type) { m_notice_type = type; }

  // Settings.
  void Init();
  void LoadData();
  void SetLanguage(SystemLanguage language);
  void ChangeLanguage();
  void SetBGMActive(bool active);
  void SetSFXActive(bool active);
  void SetLoadClearDataActive(bool active);

  ~DataManager();

 private:
  friend class Singleton<DataManager>;
  DataManager();
};

// The node classes, so that including the hub gives every node.
#include "data/AchievementNode.h"
#include "data/AdsNode.h"
#include "data/DailyData.h"
#include "data/StageData.h"
#include "data/UIData.h"
