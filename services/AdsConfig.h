#pragma once
// The ad configuration asset "Config/AdsConfig" (assets/Config/AdsConfig.json): which ad network serves
// the game, its app id and unit ids, the log switch, and how the simulated network behaves. Read once when
// the facade starts; the README lists the keys.
#include <string>
#include <string_view>
#include <vector>

struct AdsEntityConfig {
  std::string ID_iOS;  // unit id on iOS
  std::string ID_AOS;  // unit id on Android
  void Copy(const AdsEntityConfig& other) {
    ID_iOS = other.ID_iOS;
    ID_AOS = other.ID_AOS;
  }
};

// How the simulated network behaves; every value can be overridden from the command line of a
// development run (`--ads-sim fill_rate=0`).
struct AdsSimulationConfig {
  double fill_rate = 1;      // share of load requests that get an ad
  double failure_rate = 0;   // share of load requests that fail with a network error
  double load_delay = 1;     // seconds from a load request to its report
  double video_length = 15;  // seconds a rewarded video plays before it pays
  double close_delay = 3;    // seconds before an interstitial shows its close button
};

struct AdsConfig {
  static constexpr const char* kAssetPath = "Config/AdsConfig";

  std::string network = "simulated";  // "simulated", "none" or a network a phone build registered
  bool isEnableLog = false;
  bool isTestAds = true;
  std::string networkAppID;
  std::vector<AdsEntityConfig> banners;         // one per AdManager::BANNER_TYPE, in order
  std::vector<AdsEntityConfig> insterstitials;  // one per AdManager::INTERSTITIAL_TYPE
  std::vector<AdsEntityConfig> rewards;         // one per AdManager::REWARD_TYPE
  std::vector<AdsEntityConfig> natives;         // empty
  std::string bannerTestID = "test-banner";
  std::string interstitialTestID = "test-interstitial";
  std::string rewardTestID = "test-rewarded";
  std::string nativeTestID = "test-native";
  AdsSimulationConfig simulation;

  // The asset, then the development overrides. A missing or unreadable asset is logged and leaves the
  // defaults (the simulated network with no unit entries, so no ads).
  static AdsConfig Load();
  // Parses the asset's text; false with a message naming the key when it is malformed.
  static bool Parse(std::string_view text, AdsConfig& out, std::string* error);
  // "fill_rate=0" and the like; false when the key or value is not understood.
  bool ApplyOverride(std::string_view assignment);
};

// Overrides kept from the command line (`--ads-sim KEY=VALUE`, repeatable); applied by AdsConfig::Load.
void AddAdsSimulationOverride(std::string assignment);
void ClearAdsSimulationOverrides();
