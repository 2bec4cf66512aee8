#pragma once
// Interstitial pacing: an interstitial may come after 10 cleared stages, 5 opened screens or 300 seconds,
// whichever is first. Counters start at zero every launch and are not saved.
#include "services/AdManager.h"

class AdsNode {
 public:
  int stageClearCount = 0;
  int changeSceneCount = 0;
  float interstitialShownTime = 0;

  void AddChangeSceneCount() { ++changeSceneCount; }
  void ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE type);
};
