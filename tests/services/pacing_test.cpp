// Interstitial pacing over the simulated network: 5 opened screens, 10 cleared stages or 300 seconds bring
// one when it is loaded and reset the counters; with nothing loaded the counters keep counting.
#include <memory>

#include "ServicesTestSupport.h"
#include "data/AdsNode.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/AdsConfig.h"
#include "services/ProgressServices.h"
#include "services/SimulatedAdNetwork.h"

namespace servicestest {
namespace {

// Drives the interstitial pacing with hand-set counters and a hand-moved clock, and reads the
// outcome from the ad manager's shown count. Each test calls Start first, which connects the
// services and gives the simulated network time to load; fill rate 1 makes an ad available and 0
// leaves none. The counters live in the node, and Check is what asks it for an ad.
class PacingTest : public ServicesTest {
 protected:
  void Start(double fill_rate) {
    ConnectProgressServices();
    AdsConfig config;
    config.insterstitials = {{"i", "a"}};
    config.simulation.fill_rate = fill_rate;
    config.simulation.load_delay = 0.5;
    m_ads = AdManager::Instance();
    m_ads->Init(config, std::make_unique<SimulatedAdNetwork>(config.simulation, 1));
    // One second outlasts the 0.5 second load delay, so a filled ad is ready before the first
    // Check.
    Run(1);
  }
  void Check() { m_node.ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL); }
  AdManager* m_ads = nullptr;
  AdsNode m_node;
};

TEST_F(PacingTest, TheFifthScreenBringsOneAndResetsBothCounters) {
  Start(1);
  for (int i = 0; i < 4; ++i) {
    m_node.AddChangeSceneCount();
    Check();
  }
  EXPECT_EQ(m_ads->InterstitialsShown(), 0);
  // Three clears stay below ten, so the fifth screen alone triggers the ad; being nonzero, the
  // value also lets the reset be seen.
  m_node.stageClearCount = 3;
  m_node.AddChangeSceneCount();
  Check();
  EXPECT_EQ(m_ads->InterstitialsShown(), 1);
  EXPECT_EQ(m_node.changeSceneCount, 0);
  EXPECT_EQ(m_node.stageClearCount, 0);
}

TEST_F(PacingTest, TenClearsOrFiveMinutesBringOne) {
  Start(1);
  m_node.stageClearCount = 9;
  Check();
  EXPECT_EQ(m_ads->InterstitialsShown(), 0);
  m_node.stageClearCount = 10;
  Check();
  EXPECT_EQ(m_ads->InterstitialsShown(), 1);
  // The player closes it once its close button shows; the next one loads.
  Run(3.5);
  auto* close = engine::SceneManager::Persistent()->Find("SimulatedAds/Interstitial/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::Button>()->onClick.Invoke();
  Run(1);
  ASSERT_FALSE(m_ads->IsShowingFullScreen());
  const double shown = m_node.interstitialShownTime;
  // Brings the clock to 299 seconds after the last showing, whatever the steps above used: if 4.5
  // have passed, 294.5 are added. The later 1.5 make 300.5.
  engine::Time::AdvanceRealtime(299 - (engine::Time::SecondsSinceStart() - shown));
  Check();
  EXPECT_EQ(m_ads->InterstitialsShown(), 1);
  engine::Time::AdvanceRealtime(1.5);
  Check();
  EXPECT_EQ(m_ads->InterstitialsShown(), 2);
}

TEST_F(PacingTest, WithNothingLoadedTheCountersKeepCounting) {
  Start(0);
  // Seven checks go two past the limit of five, so the failed attempts must leave the count and
  // the shown time alone.
  for (int i = 0; i < 7; ++i) {
    m_node.AddChangeSceneCount();
    Check();
  }
  EXPECT_EQ(m_ads->InterstitialsShown(), 0);
  EXPECT_EQ(m_node.changeSceneCount, 7);
  EXPECT_EQ(m_node.interstitialShownTime, 0.0f);
}

}  // namespace
}  // namespace servicestest
