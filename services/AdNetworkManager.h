#pragma once
// The ad network's wrappers, one per unit of AdsConfig, and the network they speak to. It picks the unit ids
// by platform and forwards four reports to the facade: interstitial closed, reward closed, reward earned,
// native loaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AdManager.h"
#include "services/AdNetwork.h"
#include "services/AdNetworkBanner.h"
#include "services/AdNetworkInterstitials.h"
#include "services/AdNetworkReward.h"
#include "services/AdsConfig.h"

class AdNetworkManager {
 public:
  enum class PLATFORM_TYPE : int { ADNROID = 0, iOS = 1, TEST = 2 };

  PLATFORM_TYPE platformType = PLATFORM_TYPE::TEST;
  std::vector<std::unique_ptr<AdNetworkBanner>> m_banners;
  std::vector<std::unique_ptr<AdNetworkInterstitials>> m_interstitials;
  std::vector<std::unique_ptr<AdNetworkReward>> m_rewards;

  std::function<void(AdManager::INTERSTITIAL_TYPE)> onInterstitialClose;
  std::function<void(AdManager::REWARD_TYPE)> onRewardClose;
  std::function<void(AdManager::REWARD_TYPE)> onRewardComplete;
  std::function<void()> onNativeLoaded;

  // Reads AdsConfig, makes the network it names and a wrapper for every unit.
  void Init();
  // The same with a given configuration and network (tests).
  void Init(const AdsConfig& config, std::unique_ptr<IAdNetwork> network);
  void Tick();
  void Release();

  const AdsConfig& config() const { return m_config; }
  IAdNetwork* network() const { return m_network.get(); }
  AdNetworkBanner* Banner(AdManager::BANNER_TYPE type) const;
  AdNetworkInterstitials* Interstitial(AdManager::INTERSTITIAL_TYPE type) const;
  AdNetworkReward* Reward(AdManager::REWARD_TYPE type) const;

 private:
  const std::string& UnitId(const AdsEntityConfig& entity, const std::string& test_id) const;
  AdsConfig m_config;
  std::unique_ptr<IAdNetwork> m_network;
};

const char* ToString(AdNetworkManager::PLATFORM_TYPE type);
