/*
 * Drives one banner object of the network: Init creates it, requests its ad and hides it, after
 * which Show and Hide only pass the id on. The reports do nothing but log, so no load state is
 * kept here.
 */
#include "services/AdNetworkBanner.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

void AdNetworkBanner::LogEvent(const char* what) const {
  if (m_isEnableLog) engine::Log::Info(fmt::format("Banner {} Type : {}", what, ToString(m_type)));
}

void AdNetworkBanner::Init(IAdNetwork* network, AdManager::BANNER_TYPE type, const std::string& unit_id,
                           bool isEnableLog) {
  m_network = network;
  m_type = type;
  m_isEnableLog = isEnableLog;
  if (m_isEnableLog) engine::Log::Info(fmt::format("Banner Init : {}", ToString(type)));
  const AdBannerSize size =
      type == AdManager::BANNER_TYPE::BIG_BANNER ? AdBannerSize::LARGE_320x215 : AdBannerSize::STANDARD;
  // The reports capture this, so the wrapper must stay at its address until Release destroys the
  // network object.
  AdReports reports;
  reports.loaded = [this] { LogEvent("OnAdLoaded"); };
  reports.failedToLoad = [this](const std::string&) { LogEvent("OnAdFailedToLoad"); };
  reports.opening = [this] { LogEvent("OnAdOpening"); };
  reports.closed = [this] { LogEvent("OnAdClosed"); };
  reports.leavingApplication = [this] { LogEvent("OnAdLeavingApplication"); };
  m_banner = m_network->CreateBanner(unit_id, size, std::move(reports));
  m_network->LoadBanner(m_banner);
  m_network->HideBanner(m_banner);
}

void AdNetworkBanner::Show() {
  if (m_network && m_banner) m_network->ShowBanner(m_banner);
}

void AdNetworkBanner::Hide() {
  if (m_network && m_banner) m_network->HideBanner(m_banner);
}

void AdNetworkBanner::Release() {
  if (m_network && m_banner) m_network->Destroy(m_banner);
  // A zero id turns later Show, Hide and Release calls into no-ops.
  m_banner = 0;
}
