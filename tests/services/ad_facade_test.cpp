// The ad facade over the simulated network: reports reach the game through the queue in the frame after
// the network sent them, a video pays only when watched to the end, and the configuration asset's rules.
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/AdNetworkManager.h"
#include "services/AdsConfig.h"
#include "services/SimulatedAdNetwork.h"

namespace servicestest {
namespace {

// The delays are short but distinct: half a second to load, one second until an interstitial can
// be closed, two seconds of video. Run(1) is therefore enough to get past loading, and only a test
// that passes its own fill_rate sees a load fail.
AdsConfig OneOfEach(double fill_rate = 1) {
  AdsConfig config;
  config.isEnableLog = true;
  config.banners = {{"ios-b", "aos-b"}, {"ios-bb", "aos-bb"}};
  config.insterstitials = {{"ios-i", "aos-i"}};
  config.rewards = {{"ios-r", "aos-r"}};
  config.simulation.fill_rate = fill_rate;
  config.simulation.load_delay = 0.5;
  config.simulation.video_length = 2;
  config.simulation.close_delay = 1;
  return config;
}

class AdFacadeTest : public ServicesTest {
 protected:
  // Takes the raw pointer before the network is moved into the ad manager, because the unique_ptr
  // is empty afterwards. The seed is fixed at 7, so the random part of the simulation repeats from
  // run to run.
  AdManager* Start(const AdsConfig& config) {
    AdManager* ads = AdManager::Instance();
    auto network = std::make_unique<SimulatedAdNetwork>(config.simulation, 7);
    m_network = network.get();
    ads->Init(config, std::move(network));
    return ads;
  }
  // Not owned: the object passes to the ad manager in Start, and the tests use this pointer only
  // to ask whether the network itself still shows an ad.
  SimulatedAdNetwork* m_network = nullptr;
};

TEST_F(AdFacadeTest, AWatchedVideoPaysInTheFrameAfterTheReportThenCloses) {
  AdManager* ads = Start(OneOfEach());
  Run(1);
  ASSERT_TRUE(ads->IsEnableRewardAds(AdManager::REWARD_TYPE::REWARD));
  // One list receives both callbacks, so the final comparison checks their order as well as the
  // fact that each ran exactly once.
  std::vector<std::string> order;
  ads->ShowRewarded([&] { order.push_back("reward"); }, [&] { order.push_back("close"); },
                    AdManager::REWARD_TYPE::REWARD);
  EXPECT_TRUE(ads->IsShowingFullScreen());
  // Play until the network reports the end; nothing has reached the game in that frame.
  int frames = 0;
  // The limit of 600 frames, ten simulated seconds, keeps a video that never ends from hanging the
  // test; the assertion after the loop then tells a timeout from a real end.
  while (m_network->ShowingFullScreen() != 0 && frames < 600) {
    Frame();
    ++frames;
  }
  ASSERT_EQ(m_network->ShowingFullScreen(), 0);
  // A two-second video takes about 120 frames, and the tolerance of 0.05 s allows three frames
  // either way for rounding and for the tick that starts or ends it.
  EXPECT_NEAR(frames / 60.0, 2.0, 0.05);
  // The network is already finished here while the callbacks have not run. Both then arrive in the
  // single Frame that follows, which also ends the manager's own full-screen state.
  EXPECT_TRUE(order.empty());
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "close"}));
  EXPECT_TRUE(engine::Log::Seen("Reward OnUserEarnedReward Type : REWARD"));
  EXPECT_FALSE(ads->IsShowingFullScreen());
}

TEST_F(AdFacadeTest, AVideoClosedEarlyOrNotLoadedPaysNothing) {
  AdManager* ads = Start(OneOfEach());
  // Not loaded yet: only the close action, through the queue.
  std::vector<std::string> order;
  // No frame has run since Init, so the load delay of 0.5 s cannot have passed and there is no
  // video to play.
  ads->ShowRewarded([&] { order.push_back("reward"); }, [&] { order.push_back("close"); },
                    AdManager::REWARD_TYPE::REWARD);
  EXPECT_TRUE(order.empty());
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"close"}));

  Run(1);
  // The close from the refused attempt is removed, so the empty list at the end speaks for the
  // second attempt alone.
  order.clear();
  // The close action is null here, so this also covers a close report with no callback to run.
  ads->ShowRewarded([&] { order.push_back("reward"); }, nullptr, AdManager::REWARD_TYPE::REWARD);
  // Thirty frames are a quarter of the two-second video, so the close tap comes well before the
  // reward is due.
  Run(0.5);
  auto* close = engine::SceneManager::Persistent()->Find("SimulatedAds/Rewarded/Close");
  ASSERT_NE(close, nullptr);
  // The tap is acted on by the network's next tick, as a vendor SDK reports later too.
  close->GetComponent<engine::Button>()->onClick.Invoke();
  // Three seconds is longer than the 1.5 s the video had left, so a reward that was merely delayed
  // would have shown up by now.
  Run(3);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(engine::Log::Seen("Reward OnAdClosed Type : REWARD"));
  EXPECT_FALSE(engine::Log::Seen("Reward OnUserEarnedReward"));
}

TEST_F(AdFacadeTest, WithNoFillNothingShowsAndTheCloseStillComes) {
  // A fill rate of 0 makes the load fail, which the log line below confirms with its reason.
  AdManager* ads = Start(OneOfEach(0));
  Run(1);
  EXPECT_FALSE(ads->IsLoadedInterstitials(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL));
  EXPECT_TRUE(engine::Log::Seen("Interstitial OnAdFailedToLoad Type : INTERSTITIAL, No fill"));
  bool closed = false;
  // The callback still has to run when nothing can be shown, since a caller that waits for the
  // close before going on would otherwise be stuck. The refused attempt is not counted in
  // InterstitialsShown.
  ads->ShowInterstitial(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL, [&] { closed = true; });
  EXPECT_FALSE(ads->IsShowingFullScreen());
  Frame();
  EXPECT_TRUE(closed);
  EXPECT_EQ(ads->InterstitialsShown(), 0);
}

TEST_F(AdFacadeTest, AnInterstitialClosesOnlyAfterItsDelay) {
  AdManager* ads = Start(OneOfEach());
  Run(1);
  ASSERT_TRUE(ads->IsLoadedInterstitials(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL));
  bool closed = false;
  ads->ShowInterstitial(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL, [&] { closed = true; });
  auto* close = engine::SceneManager::Persistent()->Find("SimulatedAds/Interstitial/Close");
  ASSERT_NE(close, nullptr);
  // The close button object exists as soon as the ad is up but is still inactive; this one frame
  // is far short of the one-second close delay.
  Frame();
  EXPECT_FALSE(close->IsActiveSelf());
  close->GetComponent<engine::Button>()->onClick.Invoke();  // too early: ignored
  // 1 + 30 frames are about 0.52 s, so the ad must still be up and the early tap must have had no
  // effect.
  Run(0.5);
  EXPECT_NE(m_network->ShowingFullScreen(), 0);
  // 36 more frames make 67 in all, about 1.12 s, which is past the delay of one second.
  Run(0.6);
  EXPECT_TRUE(close->IsActiveSelf());
  close->GetComponent<engine::Button>()->onClick.Invoke();
  // Six frames leave room for the network to act on the tap and for the queued close report to
  // reach the callback in a later frame.
  Run(0.1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ads->InterstitialsShown(), 1);
  // The next one is asked for at once.
  Run(1);
  EXPECT_TRUE(ads->IsLoadedInterstitials(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL));
}

TEST_F(AdFacadeTest, TheSameSeedFillsTheSameWay) {
  // Each call builds a new network, so its random sequence starts again from the seed. The result
  // is one letter per load, L for loaded and F for failed.
  auto outcomes = [](uint64_t seed) {
    AdsSimulationConfig config;
    config.fill_rate = 0.5;
    // With no delay a single Tick is enough to settle a load, so each round of the loop adds its
    // letter before the unit is destroyed.
    config.load_delay = 0;
    SimulatedAdNetwork network(config, seed);
    std::string seen;
    AdReports reports;
    reports.loaded = [&] { seen += 'L'; };
    reports.failedToLoad = [&](const std::string&) { seen += 'F'; };
    for (int i = 0; i < 24; ++i) {
      const auto id = network.CreateInterstitial("unit", reports);
      network.Load(id);
      network.Tick();
      network.Destroy(id);
    }
    return seen;
  };
  const std::string first = outcomes(3);
  EXPECT_EQ(first, outcomes(3));
  // Both letters have to occur; otherwise a network that ignored the fill rate and gave one
  // constant answer would pass the equality check above.
  EXPECT_NE(first.find('L'), std::string::npos);
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first, outcomes(4));
}

TEST(AdsConfigTest, ReadsTheShippedAssetAndRefusesBadValues) {
  // This test has no fixture to set the asset roots, so it sets the source folder itself and reads
  // the asset from there.
  engine::Assets::SetRoots({std::string(HEXFIT_SOURCE_ASSETS)});
  const AdsConfig shipped = AdsConfig::Load();
  EXPECT_EQ(shipped.network, "simulated");
  EXPECT_EQ(shipped.banners.size(), 2u);
  EXPECT_EQ(shipped.insterstitials.size(), 1u);
  EXPECT_EQ(shipped.rewards.size(), 1u);

  struct Case {
    const char* text;
    const char* error_part;
  };
  // Each text breaks one thing: a range, a type or the JSON syntax. The second member is the part
  // of the message that must name the offending key, for example simulation.fill_rate for 1.5.
  const Case bad[] = {
      {R"({"simulation": {"fill_rate": 1.5}})", "simulation.fill_rate"},
      {R"({"simulation": {"load_delay": -1}})", "simulation.load_delay"},
      {R"({"banners": {"ID_AOS": "x"}})", "banners"},
      {R"({"isEnableLog": "yes"})", "isEnableLog"},
      {"{not json", "not valid JSON"},
  };
  for (const Case& c : bad) {
    AdsConfig out;
    // A marker value set before parsing shows whether a failed Parse has touched the output.
    out.networkAppID = "kept";
    std::string error;
    EXPECT_FALSE(AdsConfig::Parse(c.text, out, &error)) << c.text;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
    EXPECT_EQ(out.networkAppID, "kept");  // a bad file changes nothing
  }

  AdsConfig config;
  // An override is a key=value text held to the same range as the file: 0 is accepted and 2
  // refused. An unknown key and a value that is not a number are refused too.
  EXPECT_TRUE(config.ApplyOverride("fill_rate=0"));
  EXPECT_EQ(config.simulation.fill_rate, 0);
  EXPECT_FALSE(config.ApplyOverride("fill_rate=2"));
  EXPECT_FALSE(config.ApplyOverride("speed=3"));
  EXPECT_FALSE(config.ApplyOverride("video_length=abc"));
}

TEST(AdNetworkManagerTest, UnitIdsFollowThePlatform) {
  AdsConfig config = OneOfEach();
  config.isTestAds = true;
  AdNetworkManager manager;
  // The network comes from a separate configuration naming "none", while the unit ids come from
  // config, so the ids can be checked without simulated ads.
  manager.Init(config, CreateAdNetwork([] {
                 AdsConfig none;
                 none.network = "none";
                 return none;
               }()));
  EXPECT_EQ(manager.platformType, AdNetworkManager::PLATFORM_TYPE::TEST);
  EXPECT_EQ(manager.m_rewards.front()->m_id, "test-rewarded");
  config.isTestAds = false;
  // The same manager is initialised a second time. Reading front() again shows that the old list
  // was replaced, because appended units would have left "test-rewarded" in first place.
  manager.Init(config, CreateAdNetwork([] {
                 AdsConfig none;
                 none.network = "none";
                 return none;
               }()));
  EXPECT_EQ(manager.m_rewards.front()->m_id, "ios-r");  // not Android: the iOS ids
}

}  // namespace
}  // namespace servicestest
