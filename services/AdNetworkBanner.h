#pragma once
// One banner unit of the ad network: created at the bottom of the screen, asked for an ad at once and kept
// hidden until the game shows it.
#include <string>

#include "services/AdManager.h"
#include "services/AdNetwork.h"

class AdNetworkBanner {
 public:
  AdManager::BANNER_TYPE m_type = AdManager::BANNER_TYPE::BANNER;

  void Init(IAdNetwork* network, AdManager::BANNER_TYPE type, const std::string& unit_id, bool isEnableLog);
  void Show();
  void Hide();
  void Release();

 private:
  void LogEvent(const char* what) const;
  IAdNetwork* m_network = nullptr;
  IAdNetwork::AdId m_banner = 0;  // the network's banner object
  bool m_isEnableLog = false;
};
