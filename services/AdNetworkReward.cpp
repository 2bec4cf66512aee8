/*
 * Runs one rewarded unit, replacing the network object on each request instead of loading the old
 * one again. RequestVideo is the single way to a new video: Init, a close and a failed
 * availability check all go through it, and the LOADING state keeps requests from overlapping. The
 * unit id is stored because each new object needs it.
 */
#include "services/AdNetworkReward.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

void AdNetworkReward::LogEvent(const char* what) const {
  if (m_isEnableLog) engine::Log::Info(fmt::format("Reward {} Type : {}", what, ToString(m_type)));
}

void AdNetworkReward::Init(IAdNetwork* network, AdManager::REWARD_TYPE type, const std::string& unit_id,
                           bool isEnableLog, std::function<void(AdManager::REWARD_TYPE)> actionRewardClose,
                           std::function<void(AdManager::REWARD_TYPE)> actionRewardResult) {
  m_network = network;
  m_type = type;
  m_id = unit_id;
  m_isEnableLog = isEnableLog;
  m_actionRewardClose = std::move(actionRewardClose);
  m_actionRewardResult = std::move(actionRewardResult);
  m_state = AdManager::REWARD_STATE::NONE;
  LogEvent("Init");
  RequestVideo();
}

void AdNetworkReward::RequestVideo() {
  if (!m_network || m_state == AdManager::REWARD_STATE::LOADING) return;
  // Set before Load, since a report may arrive inside that call and its LOADED or LOAD_FAIL must
  // not be overwritten.
  m_state = AdManager::REWARD_STATE::LOADING;
  if (m_ad) m_network->Destroy(m_ad);
  AdReports reports;
  reports.loaded = [this] {
    m_state = AdManager::REWARD_STATE::LOADED;
    LogEvent("OnAdLoaded");
  };
  reports.failedToLoad = [this](const std::string&) {
    m_state = AdManager::REWARD_STATE::LOAD_FAIL;
    LogEvent("OnAdFailedToLoad");
  };
  reports.failedToShow = [this](const std::string&) { LogEvent("OnAdFailedToShow"); };
  reports.earnedReward = [this] {
    LogEvent("OnUserEarnedReward");
    if (m_actionRewardResult) m_actionRewardResult(m_type);
  };
  reports.opening = [this] { LogEvent("OnAdOpening"); };
  reports.closed = [this] {
    LogEvent("OnAdClosed");
    if (m_actionRewardClose) m_actionRewardClose(m_type);
    // Stays last in this report: it destroys the ad object that is reporting and puts a new one in
    // its place.
    RequestVideo();
  };
  m_ad = m_network->CreateRewarded(m_id, std::move(reports));
  m_network->Load(m_ad);
}

bool AdNetworkReward::IsLoaded() {
  if (m_network && m_ad && m_network->IsLoaded(m_ad)) return true;
  RequestVideo();
  return false;
}

void AdNetworkReward::Show() {
  if (m_network && m_ad) m_network->Show(m_ad);
}

void AdNetworkReward::Release() {
  if (m_network && m_ad) m_network->Destroy(m_ad);
  m_ad = 0;
  // Back to NONE so that a later request is not held up by a LOADING state whose report will no
  // longer arrive.
  m_state = AdManager::REWARD_STATE::NONE;
}
