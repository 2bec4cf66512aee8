#pragma once
// An ad network that runs inside the game: it fills load requests after a delay by the configured fill and
// failure rates (drawn from a stream of its own, seeded from the game's seed, so a run repeats exactly and
// the game's own draws are not shifted), and shows its ads on screen through SimulatedAdViews: a banner
// strip, the large banner, a full-screen interstitial whose close button comes after a delay, and a rewarded
// video with a countdown that pays only when it plays to the end. Its reports come from Tick, once a frame.
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/base/RandomStream.h"
#include "services/AdNetwork.h"
#include "services/AdsConfig.h"
#include "services/SimulatedAdViews.h"

class SimulatedAdNetwork : public IAdNetwork, private SimulatedAdViews::Listener {
 public:
  SimulatedAdNetwork(const AdsSimulationConfig& config, uint64_t seed);
  ~SimulatedAdNetwork() override;

  void Initialize(const std::string& app_id) override;
  AdId CreateBanner(const std::string& unit_id, AdBannerSize size, AdReports reports) override;
  void LoadBanner(AdId banner) override;
  void ShowBanner(AdId banner) override;
  void HideBanner(AdId banner) override;
  AdId CreateInterstitial(const std::string& unit_id, AdReports reports) override;
  AdId CreateRewarded(const std::string& unit_id, AdReports reports) override;
  void Load(AdId ad) override;
  bool IsLoaded(AdId ad) const override;
  void Show(AdId ad) override;
  void Destroy(AdId ad) override;
  void Tick() override;
  // As the close button: an interstitial closes once its button shows, a video closes unpaid.
  void BackPressed() override {
    if (m_showing) m_close_tapped = true;
  }

  // What is on screen, for tests and the automation state.
  AdId ShowingFullScreen() const { return m_showing; }
  double VideoSecondsLeft() const;
  const AdsSimulationConfig& config() const { return m_config; }

 private:
  enum class Kind { BANNER, INTERSTITIAL, REWARDED };
  enum class State { IDLE, LOADING, LOADED, SHOWING };
  struct Ad {
    AdId id = 0;
    Kind kind = Kind::BANNER;
    AdBannerSize size = AdBannerSize::STANDARD;
    std::string unit_id;
    AdReports reports;
    State state = State::IDLE;
    double ready_at = 0;   // when a pending load reports
    bool visible = false;  // banners: shown by the game
  };

  Ad* Find(AdId id);
  const Ad* Find(AdId id) const;
  AdId Create(Kind kind, const std::string& unit_id, AdBannerSize size, AdReports reports);
  void StartLoad(Ad& ad);
  void FinishLoad(Ad& ad);
  void TickFullScreen(double now);
  void EndFullScreen(Ad& ad);
  void RefreshBanners();
  // A draw only when the rate is strictly between 0 and 1, so the usual settings draw nothing at all.
  bool Chance(double rate);

  // Taps on the views are remembered and acted on in the next Tick, as a vendor SDK reports later too.
  void OnCloseTapped() override { m_close_tapped = true; }
  void OnAdTapped() override { m_ad_tapped = true; }

  AdsSimulationConfig m_config;
  engine::RandomStream m_random;
  SimulatedAdViews m_views;
  std::vector<Ad> m_ads;
  AdId m_next_id = 1;
  AdId m_showing = 0;
  double m_show_started = 0;
  bool m_close_tapped = false;
  bool m_ad_tapped = false;
  bool m_reward_paid = false;
  int m_shown_seconds_left = -1;             // what the countdown shows, so its text changes once a second
  std::vector<engine::Connection> m_states;  // what scripts read; last, so they go first
};
