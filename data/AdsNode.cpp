#include "data/AdsNode.h"

#include "engine/base/Time.h"

void AdsNode::ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE type) {
  const float now = static_cast<float>(engine::Time::SecondsSinceStart());
  if (stageClearCount < 10 && changeSceneCount < 5 && now - interstitialShownTime < 300.0f) return;
  AdManager* ads = AdManager::Instance();
  // Not loaded: nothing is reset, so the next check tries again.
  if (!ads->IsLoadedInterstitials(type)) return;
  stageClearCount = 0;
  changeSceneCount = 0;
  interstitialShownTime = now;
  ads->ShowInterstitial(type, nullptr);
}
