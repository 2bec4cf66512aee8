/*
 * Judges from two counters and the clock whether an interstitial is due, and resets all three only
 * once one was shown.
 */
#include "data/AdsNode.h"

#include "data/ProgressReports.h"
#include "engine/base/Time.h"

namespace {
float Now() {
  return static_cast<float>(engine::Time::SecondsSinceStart());
}
}  // namespace

bool AdsNode::IsInterstitialDue() const {
  // The shown time starts at 0, so the first wait counts from the start.
  return stageClearCount >= 10 || changeSceneCount >= 5 || Now() - interstitialShownTime >= 300.0f;
}

void AdsNode::ShowInterstitialAds(INTERSTITIAL_TYPE type) {
  if (!IsInterstitialDue()) return;
  ProgressReports::Instance().m_event_interstitial_due.Invoke(*this, type);
}

void AdsNode::OnInterstitialShown() {
  stageClearCount = 0;
  changeSceneCount = 0;
  interstitialShownTime = Now();
}
