#pragma once
// Interstitial pacing: an interstitial may come after 10 cleared stages, 5 opened screens or 300 seconds,
// whichever is first. Counters start at zero every launch and are not saved.
#include "core/Enums.h"

class AdsNode {
 public:
  int stageClearCount = 0;
  int changeSceneCount = 0;
  float interstitialShownTime = 0;

  void AddChangeSceneCount() { ++changeSceneCount; }
  // When the pacing allows one, asks the ad side for an interstitial (ProgressReports); the ad side calls
  // OnInterstitialShown when it had one loaded and shows it. Not loaded: nothing is reset, so the next check
  // tries again.
  void ShowInterstitialAds(INTERSTITIAL_TYPE type);
  bool IsInterstitialDue() const;
  void OnInterstitialShown();
};
