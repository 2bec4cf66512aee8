#pragma once
// The ad facade the game calls. This build has no ad network behind it: banners are not shown, no
// interstitial or rewarded video is ever loaded, so every show reports "closed without reward" through the
// callback queue, exactly as the game sees a device with no ad filled. Callbacks run on the main thread in
// the next frame, in the order they were reported.
#include <array>
#include <deque>
#include <functional>

#include "engine/scene/Component.h"

class AdManager : public engine::Component {
 public:
  enum class BANNER_TYPE : int { BANNER = 0, BIG_BANNER = 1, MAX = 2 };
  enum class INTERSTITIAL_TYPE : int { INTERSTITIAL = 0, MAX = 1 };
  enum class INTERSTITIAL_STATE : int { NONE = 0, LOADING = 1, LOADED = 2, LOAD_FAIL = 3 };
  enum class REWARD_TYPE : int { REWARD = 0, MAX = 1 };
  enum class REWARD_STATE : int { NONE = 0, LOADING = 1, LOADED = 2, LOAD_FAIL = 3 };

  struct AdsCallback {
    std::function<void()> callBack;
  };

  // The one instance, created on a persistent scene object "AdManager" when none exists.
  static AdManager* Instance();
  static bool HasInstance() { return instance != nullptr; }

  void Init();
  void ShowBanner(BANNER_TYPE type);
  void HideBanner(BANNER_TYPE type);
  bool IsLoadedInterstitials(INTERSTITIAL_TYPE type) const;
  void ShowInterstitial(INTERSTITIAL_TYPE type, std::function<void()> onClose);
  void CallbackInterstitialClose(INTERSTITIAL_TYPE type);
  bool IsEnableRewardAds(REWARD_TYPE type) const;
  void ShowRewarded(std::function<void()> actionRewardComplete, std::function<void()> actionClose,
                    REWARD_TYPE type);
  void RewardComplete(REWARD_TYPE type);
  void RewardedClose(REWARD_TYPE type);
  void AddAdsCallback(std::function<void()> callback);
  void Release();

  bool IsInitialized() const { return m_initialized; }
  bool IsBannerShown(BANNER_TYPE type) const { return m_banner_shown[static_cast<int>(type)]; }

  ~AdManager() override;

 protected:
  void Update(float dt) override;

 private:
  static inline AdManager* instance = nullptr;

  bool m_initialized = false;
  bool m_isEnableCallback = false;
  std::deque<AdsCallback> m_queueAdsCallback;
  std::array<std::function<void()>, static_cast<int>(INTERSTITIAL_TYPE::MAX)> m_arrayInterstitialClose;
  std::array<std::function<void()>, static_cast<int>(REWARD_TYPE::MAX)> m_arrayRewardComplete;
  std::array<std::function<void()>, static_cast<int>(REWARD_TYPE::MAX)> m_arrayRewardClose;
  std::array<bool, static_cast<int>(BANNER_TYPE::MAX)> m_banner_shown{};
};

const char* ToString(AdManager::BANNER_TYPE type);
