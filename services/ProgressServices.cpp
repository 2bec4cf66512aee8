#include "services/ProgressServices.h"

#include "data/DataManager.h"
#include "data/ProgressReports.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"

namespace {

AnalyticsManager::Selection SelectedStage() {
  AnalyticsManager::Selection selection;
  if (DataManager::HasInstance() && DataManager::Instance().stage) {
    const DataManager::StageData& s = *DataManager::Instance().stage;
    selection = {s.m_select_mode, s.m_select_theme_index, s.m_select_stage_index};
  }
  return selection;
}

void ShowInterstitialWhenLoaded(AdsNode& pacing, INTERSTITIAL_TYPE type) {
  AdManager* ads = AdManager::Instance();
  if (!ads->IsLoadedInterstitials(type)) return;
  pacing.OnInterstitialShown();
  ads->ShowInterstitial(type, nullptr);
}

}  // namespace

void ConnectProgressServices() {
  static bool connected = false;
  if (connected) return;
  connected = true;
  AnalyticsManager::SetSelectionSource(SelectedStage);
  static const char owner = 0;  // the subscriptions last the whole run
  ProgressReports& reports = ProgressReports::Instance();
  reports.m_event_stage_start.AddListener(&owner, [] { AnalyticsManager::Instance()->SendStartStage(); });
  reports.m_event_clear_time.AddListener(
      &owner, [](int seconds) { AnalyticsManager::Instance()->SendClearTime(seconds); });
  reports.m_event_stage_clear.AddListener(&owner, [] { AnalyticsManager::Instance()->SendClearStage(); });
  reports.m_event_get_hint.AddListener(&owner, [](GET_HINT_PLACE place, int count) {
    AnalyticsManager::Instance()->SendGetHint(place, count);
  });
  reports.m_event_quest_theme.AddListener(
      &owner, [](MODE_TYPE mode, int theme) { AnalyticsManager::Instance()->SendQuestTheme(mode, theme); });
  reports.m_event_quest_star.AddListener(
      &owner, [](int steps) { AnalyticsManager::Instance()->SendQuestStar(steps); });
  reports.m_event_theme_progress.AddListener(&owner, [](MODE_TYPE mode, int theme, double percent) {
    GameServiceManager& service = GameServiceManager::Instance();
    service.UnLockAchievement(service.getAchievementID(mode, theme), percent);
  });
  reports.m_event_interstitial_due.AddListener(&owner, ShowInterstitialWhenLoaded);
}
