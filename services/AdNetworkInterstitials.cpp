/*
 * Keeps one reusable interstitial object in step with the network's reports. Init creates it and
 * requests the first ad; the reports then move m_state, and a close forwards the type and requests
 * the next ad on the same id. IsLoaded doubles as the retry, since nothing here reloads by itself
 * after a failure.
 */
#include "services/AdNetworkInterstitials.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

void AdNetworkInterstitials::LogEvent(const char* what) const {
  if (m_isEnableLog) engine::Log::Info(fmt::format("Interstitial {} Type : {}", what, ToString(m_type)));
}

void AdNetworkInterstitials::Init(IAdNetwork* network, AdManager::INTERSTITIAL_TYPE type,
                                  const std::string& unit_id, bool isEnableLog,
                                  std::function<void(AdManager::INTERSTITIAL_TYPE)> actionClose) {
  m_network = network;
  m_type = type;
  m_isEnableLog = isEnableLog;
  m_actionClose = std::move(actionClose);
  LogEvent("Init");
  AdReports reports;
  reports.loaded = [this] {
    m_state = AdManager::INTERSTITIAL_STATE::LOADED;
    LogEvent("OnAdLoaded");
  };
  reports.failedToLoad = [this](const std::string& error) {
    m_state = AdManager::INTERSTITIAL_STATE::LOAD_FAIL;
    if (m_isEnableLog)
      engine::Log::Info(fmt::format("Interstitial OnAdFailedToLoad Type : {}, {}", ToString(m_type), error));
  };
  reports.opening = [this] { LogEvent("OnAdOpening"); };
  reports.leavingApplication = [this] { LogEvent("OnAdLeavingApplication"); };
  reports.closed = [this] {
    LogEvent("OnAdClosed");
    if (m_actionClose) m_actionClose(m_type);
    RequestAd();
  };
  m_ad = m_network->CreateInterstitial(unit_id, std::move(reports));
  RequestAd();
}

void AdNetworkInterstitials::RequestAd() {
  if (!m_network || !m_ad) return;
  // Set before Load, because a network may report inside that call: with NoAdNetwork the state is
  // already LOAD_FAIL when Load returns, and setting LOADING afterwards would block the retry in
  // IsLoaded.
  m_state = AdManager::INTERSTITIAL_STATE::LOADING;
  m_network->Load(m_ad);
}

bool AdNetworkInterstitials::IsLoaded() {
  if (m_network && m_ad && m_network->IsLoaded(m_ad)) return true;
  // While a load is pending this only answers false, so polling every frame does not stack up
  // requests.
  if (m_state != AdManager::INTERSTITIAL_STATE::LOADING) RequestAd();
  return false;
}

void AdNetworkInterstitials::Show() {
  if (m_network && m_ad) m_network->Show(m_ad);
}

void AdNetworkInterstitials::Release() {
  if (m_network && m_ad) m_network->Destroy(m_ad);
  m_ad = 0;
  m_state = AdManager::INTERSTITIAL_STATE::NONE;
}
