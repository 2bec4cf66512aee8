/*
 * Subscribes the analytics, game service and ad managers to the signals of ProgressReports, so the
 * progress rules need not know who listens. Data flows one way, from a report through a small
 * handler to a manager; the exception is the selected stage, which analytics fetches through a
 * callback. The connections sit in a function-level static, which keeps them alive between calls.
 */
#include "services/ProgressServices.h"

#include <vector>

#include "data/DataManager.h"
#include "data/ProgressReports.h"
#include "engine/base/Connection.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"

namespace {

// Looks the hub up on each call, so it follows a hub that was replaced. With no hub or no stage
// data the result is a default Selection.
AnalyticsManager::Selection SelectedStage() {
  AnalyticsManager::Selection selection;
  if (DataManager::HasInstance() && DataManager::Instance().stage) {
    const DataManager::StageData& s = *DataManager::Instance().stage;
    selection = {s.m_select_mode, s.m_select_theme_index, s.m_select_stage_index};
  }
  return selection;
}

// An ad that is not loaded leaves the pacing untouched, so a missed chance does not count as
// shown.
void ShowInterstitialWhenLoaded(AdsNode& pacing, INTERSTITIAL_TYPE type) {
  AdManager* ads = AdManager::Instance();
  if (!ads->IsLoadedInterstitials(type)) return;
  pacing.OnInterstitialShown();
  ads->ShowInterstitial(type, nullptr);
}

}  // namespace

void ConnectProgressServices() {
  // Kept for the whole run: the reports outlive every data hub, and nothing here is ever torn down.
  static std::vector<engine::Connection> connections;
  // The list doubles as the "already connected" flag. Without this check a second call would
  // deliver each report twice.
  if (!connections.empty()) return;
  AnalyticsManager::SetSelectionSource(SelectedStage);
  ProgressReports& reports = ProgressReports::Instance();
  // The handlers ask for the manager when a report fires, not here, so connecting does not itself
  // fetch the analytics instance.
  connections.push_back(
      reports.m_event_stage_start.Connect([] { AnalyticsManager::Instance()->SendStartStage(); }));
  connections.push_back(reports.m_event_clear_time.Connect(
      [](int seconds) { AnalyticsManager::Instance()->SendClearTime(seconds); }));
  connections.push_back(
      reports.m_event_stage_clear.Connect([] { AnalyticsManager::Instance()->SendClearStage(); }));
  connections.push_back(reports.m_event_get_hint.Connect(
      [](GET_HINT_PLACE place, int count) { AnalyticsManager::Instance()->SendGetHint(place, count); }));
  connections.push_back(reports.m_event_quest_theme.Connect(
      [](MODE_TYPE mode, int theme) { AnalyticsManager::Instance()->SendQuestTheme(mode, theme); }));
  connections.push_back(reports.m_event_quest_star.Connect(
      [](int steps) { AnalyticsManager::Instance()->SendQuestStar(steps); }));
  // The percent is passed on as reported, so partial progress goes through UnLockAchievement too,
  // not just a finished theme.
  connections.push_back(reports.m_event_theme_progress.Connect([](MODE_TYPE mode, int theme, double percent) {
    GameServiceManager& service = GameServiceManager::Instance();
    service.UnLockAchievement(service.getAchievementID(mode, theme), percent);
  }));
  connections.push_back(reports.m_event_interstitial_due.Connect(ShowInterstitialWhenLoaded));
}
