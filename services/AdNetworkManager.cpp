/*
 * Builds the banner, interstitial and reward wrappers from a configuration and owns them together
 * with the network they use. Init picks the unit ids, creates the wrappers in list order and
 * connects their close and reward reports to the manager's callbacks. The lookups then use an enum
 * value as an index into these lists, so list order in the configuration decides which unit serves
 * which type.
 */
#include "services/AdNetworkManager.h"

#include "engine/base/Log.h"

const char* ToString(AdNetworkManager::PLATFORM_TYPE type) {
  switch (type) {
    case AdNetworkManager::PLATFORM_TYPE::ADNROID:
      return "ADNROID";
    case AdNetworkManager::PLATFORM_TYPE::iOS:
      return "iOS";
    case AdNetworkManager::PLATFORM_TYPE::TEST:
      return "TEST";
  }
  return "TEST";
}

namespace {
// A build that is not for Android counts as iOS here, desktop included, so with isTestAds off it
// uses the iOS unit ids.
AdNetworkManager::PLATFORM_TYPE DevicePlatform() {
#if defined(__ANDROID__)
  return AdNetworkManager::PLATFORM_TYPE::ADNROID;
#else
  return AdNetworkManager::PLATFORM_TYPE::iOS;
#endif
}
}  // namespace

// Returns a reference to one of the ids passed in, so the caller must keep both the entity and the
// test id alive while using it.
const std::string& AdNetworkManager::UnitId(const AdsEntityConfig& entity, const std::string& test_id) const {
  switch (platformType) {
    case PLATFORM_TYPE::ADNROID:
      return entity.ID_AOS;
    case PLATFORM_TYPE::iOS:
      return entity.ID_iOS;
    case PLATFORM_TYPE::TEST:
      break;
  }
  return test_id;
}

void AdNetworkManager::Init() {
  AdsConfig config = AdsConfig::Load();
  std::unique_ptr<IAdNetwork> network = CreateAdNetwork(config);
  Init(config, std::move(network));
}

void AdNetworkManager::Init(const AdsConfig& config, std::unique_ptr<IAdNetwork> network) {
  // Drops the wrappers and network of an earlier Init first, so a second call does not append to
  // the old lists.
  Release();
  m_config = config;
  m_network = std::move(network);
  platformType = m_config.isTestAds ? PLATFORM_TYPE::TEST : DevicePlatform();
  m_network->Initialize(m_config.networkAppID);

  // The shorter of list and enum wins: three configured banners give two wrappers, as
  // BANNER_TYPE::MAX is 2, and a single one gives only BANNER.
  const int banner_count = std::min<int>(int(m_config.banners.size()), int(AdManager::BANNER_TYPE::MAX));
  for (int i = 0; i < banner_count; ++i) {
    auto banner = std::make_unique<AdNetworkBanner>();
    banner->Init(m_network.get(), static_cast<AdManager::BANNER_TYPE>(i),
                 UnitId(m_config.banners[i], m_config.bannerTestID), m_config.isEnableLog);
    m_banners.push_back(std::move(banner));
  }
  const int interstitial_count =
      std::min<int>(int(m_config.insterstitials.size()), int(AdManager::INTERSTITIAL_TYPE::MAX));
  for (int i = 0; i < interstitial_count; ++i) {
    auto interstitial = std::make_unique<AdNetworkInterstitials>();
    interstitial->Init(m_network.get(), static_cast<AdManager::INTERSTITIAL_TYPE>(i),
                       UnitId(m_config.insterstitials[i], m_config.interstitialTestID), m_config.isEnableLog,
                       [this](AdManager::INTERSTITIAL_TYPE type) {
                         // The callback is looked up when the report arrives, so it may be
                         // assigned after Init; a close that comes while it is empty is dropped.
                         if (onInterstitialClose) onInterstitialClose(type);
                       });
    m_interstitials.push_back(std::move(interstitial));
  }
  const int reward_count = std::min<int>(int(m_config.rewards.size()), int(AdManager::REWARD_TYPE::MAX));
  for (int i = 0; i < reward_count; ++i) {
    auto reward = std::make_unique<AdNetworkReward>();
    reward->Init(
        m_network.get(), static_cast<AdManager::REWARD_TYPE>(i),
        UnitId(m_config.rewards[i], m_config.rewardTestID), m_config.isEnableLog,
        [this](AdManager::REWARD_TYPE type) {
          if (onRewardClose) onRewardClose(type);
        },
        [this](AdManager::REWARD_TYPE type) {
          if (onRewardComplete) onRewardComplete(type);
        });
    m_rewards.push_back(std::move(reward));
  }
  // The game defines no native slot; the list is empty.
  engine::Log::Infof("AdManager: network '{}', platform {}, {} banners, {} interstitials, {} rewarded",
                     m_config.network, ToString(platformType), m_banners.size(), m_interstitials.size(),
                     m_rewards.size());
}

void AdNetworkManager::Tick() {
  if (m_network) m_network->Tick();
}

void AdNetworkManager::Release() {
  // The wrappers hold a raw pointer to the network and destroy their ads through it, so the
  // network has to go last.
  for (auto& b : m_banners) b->Release();
  for (auto& i : m_interstitials) i->Release();
  for (auto& r : m_rewards) r->Release();
  m_banners.clear();
  m_interstitials.clear();
  m_rewards.clear();
  m_network.reset();
}

AdNetworkBanner* AdNetworkManager::Banner(AdManager::BANNER_TYPE type) const {
  const int i = static_cast<int>(type);
  // Null when no wrapper exists for the type: with one banner configured, BIG_BANNER is index 1 in
  // a list of size 1, so callers must check.
  return i >= 0 && i < int(m_banners.size()) ? m_banners[i].get() : nullptr;
}

AdNetworkInterstitials* AdNetworkManager::Interstitial(AdManager::INTERSTITIAL_TYPE type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < int(m_interstitials.size()) ? m_interstitials[i].get() : nullptr;
}

AdNetworkReward* AdNetworkManager::Reward(AdManager::REWARD_TYPE type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < int(m_rewards.size()) ? m_rewards[i].get() : nullptr;
}
