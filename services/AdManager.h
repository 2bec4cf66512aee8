#pragma once
// The ad facade the game calls: banners, interstitials and rewarded videos through the ad network that
// AdsConfig names (AdNetworkManager and its wrappers). Every report meant for the game (interstitial
// closed, reward earned, video closed) is queued and run on the main thread in the next frame's update, in
// the order the network reported (a reward before its close).
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/base/Connection.h"
#include "engine/scene/Component.h"

class AdNetworkManager;
struct AdsConfig;
class IAdNetwork;

class AdManager : public engine::Component {
 public:
  enum class BANNER_TYPE : int { BANNER = 0, BIG_BANNER = 1, MAX = 2 };
  using INTERSTITIAL_TYPE = ::INTERSTITIAL_TYPE;
  enum class INTERSTITIAL_STATE : int { NONE = 0, LOADING = 1, LOADED = 2, LOAD_FAIL = 3 };
  enum class REWARD_TYPE : int { REWARD = 0, MAX = 1 };
  enum class REWARD_STATE : int { NONE = 0, LOADING = 1, LOADED = 2, LOAD_FAIL = 3 };
  enum class NATIVE_STATE : int { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3, LOAD_COMPLETE = 4 };
  enum class NATIVE_TYPE : int { MAX = 0 };  // the game defines no native ad slot

  struct AdsCallback {
    std::function<void()> callBack;
  };

  // The one instance, created on a persistent scene object "AdManager" when none exists.
  static AdManager* Instance();
  static bool HasInstance() { return instance != nullptr; }

  // Logs "Admanager Init", reads AdsConfig and starts the network it names.
  void Init();
  // The same over a given configuration and network (tests).
  void Init(const AdsConfig& config, std::unique_ptr<IAdNetwork> network);
  void ShowBanner(BANNER_TYPE type);
  void HideBanner(BANNER_TYPE type);
  bool IsLoadedInterstitials(INTERSTITIAL_TYPE type);
  void ShowInterstitial(INTERSTITIAL_TYPE type, std::function<void()> onClose);
  void CallbackInterstitialClose(INTERSTITIAL_TYPE type);
  bool IsEnableRewardAds(REWARD_TYPE type);
  void ShowRewarded(std::function<void()> actionRewardComplete, std::function<void()> actionClose,
                    REWARD_TYPE type);
  void RewardComplete(REWARD_TYPE type);
  void RewardedClose(REWARD_TYPE type);
  void AddAdsCallback(std::function<void()> callback);
  void Release();

  bool IsInitialized() const { return m_initialized; }
  bool IsBannerShown(BANNER_TYPE type) const { return m_banner_shown[static_cast<int>(type)]; }
  // An interstitial or a video covers the screen (from the show until its close report).
  bool IsShowingFullScreen() const { return m_full_screen_open; }
  // The back key while a full-screen ad covers the game: it belongs to the ad, never to the screens.
  void BackPressed();
  int InterstitialsShown() const { return m_interstitials_shown; }
  AdNetworkManager* Network() const { return m_network.get(); }

  // The queue's work for this frame, then the network's clock (what Update does each frame).
  void RunFrame();

  AdManager();
  ~AdManager() override;

 protected:
  void Update(float dt) override;

 private:
  void ConnectNetwork();
  void RegisterStates();
  void DrainQueue();
  static inline AdManager* instance = nullptr;

  bool m_initialized = false;
  std::unique_ptr<AdNetworkManager> m_network;
  bool m_isEnableCallback = false;
  std::deque<AdsCallback> m_queueAdsCallback;
  std::array<std::function<void()>, static_cast<int>(INTERSTITIAL_TYPE::MAX)> m_arrayInterstitialClose;
  std::array<std::function<void()>, static_cast<int>(REWARD_TYPE::MAX)> m_arrayRewardComplete;
  std::array<std::function<void()>, static_cast<int>(REWARD_TYPE::MAX)> m_arrayRewardClose;
  std::array<bool, static_cast<int>(BANNER_TYPE::MAX)> m_banner_shown{};
  bool m_full_screen_open = false;
  int m_interstitials_shown = 0;
  uint64_t m_last_queued_frame = 0;          // when the newest report was queued
  int m_last_run_delay = -1;                 // frames between the newest report and the frame that ran it
  std::vector<engine::Connection> m_states;  // what scripts read; last, so they go first
};

const char* ToString(AdManager::BANNER_TYPE type);
const char* ToString(AdManager::INTERSTITIAL_TYPE type);
const char* ToString(AdManager::REWARD_TYPE type);
