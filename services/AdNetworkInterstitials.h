#pragma once
// One interstitial unit: NONE -> LOADING -> LOADED or LOAD_FAIL -> shown and closed -> LOADING again. A
// failed load is asked again by the next availability check.
#include <functional>
#include <string>

#include "services/AdManager.h"
#include "services/AdNetwork.h"

class AdNetworkInterstitials {
 public:
  AdManager::INTERSTITIAL_STATE m_state = AdManager::INTERSTITIAL_STATE::NONE;
  AdManager::INTERSTITIAL_TYPE m_type = AdManager::INTERSTITIAL_TYPE::INTERSTITIAL;
  std::function<void(AdManager::INTERSTITIAL_TYPE)> m_actionClose;

  void Init(IAdNetwork* network, AdManager::INTERSTITIAL_TYPE type, const std::string& unit_id,
            bool isEnableLog, std::function<void(AdManager::INTERSTITIAL_TYPE)> actionClose);
  // True when an ad is ready; otherwise asks for one and says false.
  bool IsLoaded();
  void Show();
  void Release();

 private:
  void RequestAd();
  void LogEvent(const char* what) const;
  IAdNetwork* m_network = nullptr;
  IAdNetwork::AdId m_ad = 0;
  bool m_isEnableLog = false;
};
