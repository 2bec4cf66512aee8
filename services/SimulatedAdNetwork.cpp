/*
 * Plays the part of an ad network with timers and random draws in place of real requests. Each ad
 * moves from IDLE through LOADING to LOADED, and a full-screen ad goes on to SHOWING and back to
 * IDLE. Calls from the game mostly change state, while Tick finishes due loads, runs the ad on
 * screen and handles taps, so it must be called regularly. Handlers may create or destroy ads, so
 * code that continues after a report finds the ad again by id.
 */
#include "services/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

// The stream is the game's seed mixed with a constant of its own, so the two never run in step.
constexpr uint64_t kStreamSalt = 0x41647353696d0001ull;

double Now() {
  return engine::Time::SecondsSinceStart();
}

// A report copied before it runs: the handler may destroy the ad (a rewarded wrapper makes a new object
// for its next video), which would free the function while it executes.
template <class F, class... A>
void Report(const F& report, A&&... args) {
  F copy = report;
  if (copy) copy(std::forward<A>(args)...);
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(const AdsSimulationConfig& config, uint64_t seed)
    : m_config(config), m_random(seed ^ kStreamSalt), m_views(this) {
  m_states.push_back(engine::Automation::RegisterState("ads.showing", [this] {
    // An m_showing of 0 means no full-screen ad. Show refuses banners, so the two names below
    // cover what can be found here.
    const Ad* ad = Find(m_showing);
    if (!ad) return std::string("none");
    return std::string(ad->kind == Kind::REWARDED ? "rewarded" : "interstitial");
  }));
  m_states.push_back(engine::Automation::RegisterState("ads.video_left", [this] {
    // Rounded up, so 0.2 seconds left still reads 1, and clamped because the time left can fall
    // below zero.
    return std::to_string(int(std::ceil(std::max(0.0, VideoSecondsLeft()))));
  }));
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Initialize(const std::string& app_id) {
  engine::Log::Infof(
      "SimulatedAds: started for app '{}' (fill {:.2f}, failures {:.2f}, load {:.1f} s, video {:.0f} s)",
      app_id, m_config.fill_rate, m_config.failure_rate, m_config.load_delay, m_config.video_length);
}

// The pointer leads into m_ads and may be stale once an ad is created or destroyed. Keep the id
// across a report, not the pointer.
SimulatedAdNetwork::Ad* SimulatedAdNetwork::Find(AdId id) {
  for (Ad& ad : m_ads)
    if (ad.id == id) return &ad;
  return nullptr;
}

const SimulatedAdNetwork::Ad* SimulatedAdNetwork::Find(AdId id) const {
  for (const Ad& ad : m_ads)
    if (ad.id == id) return &ad;
  return nullptr;
}

IAdNetwork::AdId SimulatedAdNetwork::Create(Kind kind, const std::string& unit_id, AdBannerSize size,
                                            AdReports reports) {
  Ad ad;
  ad.id = m_next_id++;
  ad.kind = kind;
  ad.size = size;
  ad.unit_id = unit_id;
  ad.reports = std::move(reports);
  m_ads.push_back(std::move(ad));
  return m_ads.back().id;
}

IAdNetwork::AdId SimulatedAdNetwork::CreateBanner(const std::string& unit_id, AdBannerSize size,
                                                  AdReports reports) {
  return Create(Kind::BANNER, unit_id, size, std::move(reports));
}

IAdNetwork::AdId SimulatedAdNetwork::CreateInterstitial(const std::string& unit_id, AdReports reports) {
  return Create(Kind::INTERSTITIAL, unit_id, AdBannerSize::STANDARD, std::move(reports));
}

IAdNetwork::AdId SimulatedAdNetwork::CreateRewarded(const std::string& unit_id, AdReports reports) {
  return Create(Kind::REWARDED, unit_id, AdBannerSize::STANDARD, std::move(reports));
}

void SimulatedAdNetwork::StartLoad(Ad& ad) {
  // A repeated request does not restart a load in progress. A loaded ad passes this check and
  // loads again, so IsLoaded is false until that load ends.
  if (ad.state == State::LOADING || ad.state == State::SHOWING) return;
  ad.state = State::LOADING;
  ad.ready_at = Now() + m_config.load_delay;
}

void SimulatedAdNetwork::LoadBanner(AdId banner) {
  if (Ad* ad = Find(banner); ad && ad->kind == Kind::BANNER) StartLoad(*ad);
}

void SimulatedAdNetwork::ShowBanner(AdId banner) {
  Ad* ad = Find(banner);
  if (!ad || ad->kind != Kind::BANNER) return;
  ad->visible = true;
  if (ad->state == State::IDLE) StartLoad(*ad);  // a failed banner asks again when it is wanted
  RefreshBanners();
}

void SimulatedAdNetwork::HideBanner(AdId banner) {
  Ad* ad = Find(banner);
  if (!ad || ad->kind != Kind::BANNER) return;
  ad->visible = false;
  RefreshBanners();
}

// There is one view per banner size, on while at least one visible, loaded banner has that size.
// Hiding one of two standard banners therefore leaves the view up for the other.
void SimulatedAdNetwork::RefreshBanners() {
  bool shown[2] = {false, false};
  for (const Ad& ad : m_ads)
    if (ad.kind == Kind::BANNER && ad.visible && ad.state == State::LOADED)
      shown[ad.size == AdBannerSize::STANDARD ? 0 : 1] = true;
  m_views.SetBanner(AdBannerSize::STANDARD, shown[0]);
  m_views.SetBanner(AdBannerSize::LARGE_320x215, shown[1]);
}

void SimulatedAdNetwork::Load(AdId id) {
  if (Ad* ad = Find(id); ad && ad->kind != Kind::BANNER) StartLoad(*ad);
}

bool SimulatedAdNetwork::IsLoaded(AdId id) const {
  const Ad* ad = Find(id);
  return ad && ad->state == State::LOADED;
}

void SimulatedAdNetwork::Show(AdId id) {
  Ad* ad = Find(id);
  if (!ad || ad->kind == Kind::BANNER) return;
  // A refusal changes no state: a loaded ad turned away because another is showing stays loaded
  // and can be shown later.
  if (ad->state != State::LOADED || m_showing != 0) {
    Report(ad->reports.failedToShow, std::string(m_showing ? "Another ad is showing" : "Ad not loaded"));
    return;
  }
  ad->state = State::SHOWING;
  m_showing = id;
  m_show_started = Now();
  m_close_tapped = false;
  m_ad_tapped = false;
  m_reward_paid = false;
  if (ad->kind == Kind::REWARDED) {
    // Remembers the number the view starts with, so TickFullScreen updates the countdown only when
    // the whole second changes.
    m_shown_seconds_left = int(std::ceil(m_config.video_length));
    m_views.ShowRewarded(m_shown_seconds_left);
  } else {
    m_views.ShowInterstitial();
    m_views.SetCloseVisible(m_config.close_delay <= 0);
  }
  engine::Log::Infof("SimulatedAds: showing {} '{}'",
                     ad->kind == Kind::REWARDED ? "rewarded video" : "interstitial", ad->unit_id);
  // Reported last, when the state and view are complete, because the handler may destroy this ad.
  Report(ad->reports.opening);
}

void SimulatedAdNetwork::Destroy(AdId id) {
  // An ad destroyed while on screen is taken down without a closed report.
  if (id == m_showing) {
    m_views.HideFullScreen();
    m_showing = 0;
  }
  m_ads.erase(std::remove_if(m_ads.begin(), m_ads.end(), [id](const Ad& ad) { return ad.id == id; }),
              m_ads.end());
  RefreshBanners();
}

bool SimulatedAdNetwork::Chance(double rate) {
  // Rates at or past either end are decided without a draw, so they hold exactly and do not
  // advance the random stream.
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return m_random.Value() < rate;
}

// Failure is drawn first and fill only for what remains. With a failure rate of 0.1 and a fill
// rate of 0.8, 10% end in a network error, 18% (0.9 x 0.2) in no fill and 72% (0.9 x 0.8) load.
void SimulatedAdNetwork::FinishLoad(Ad& ad) {
  const AdId id = ad.id;
  if (Chance(m_config.failure_rate)) {
    // Back to IDLE before the report, so a handler that asks for another load gets past the check
    // in StartLoad.
    ad.state = State::IDLE;
    Report(ad.reports.failedToLoad, std::string("Network error (simulated)"));
  } else if (!Chance(m_config.fill_rate)) {
    ad.state = State::IDLE;
    Report(ad.reports.failedToLoad, std::string("No fill"));
  } else {
    ad.state = State::LOADED;
    Report(ad.reports.loaded);
  }
  if (Ad* still = Find(id); still && still->kind == Kind::BANNER) RefreshBanners();
}

double SimulatedAdNetwork::VideoSecondsLeft() const {
  const Ad* ad = Find(m_showing);
  if (!ad || ad->kind != Kind::REWARDED) return 0;
  return m_config.video_length - (Now() - m_show_started);
}

void SimulatedAdNetwork::EndFullScreen(Ad& ad) {
  // The state is reset before the closed report, so its handler can load this ad again or show
  // another one at once.
  ad.state = State::IDLE;
  m_showing = 0;
  m_views.HideFullScreen();
  Report(ad.reports.closed);
}

void SimulatedAdNetwork::TickFullScreen(double now) {
  Ad* ad = Find(m_showing);
  if (!ad) {
    m_showing = 0;
    m_views.HideFullScreen();
    return;
  }
  if (m_ad_tapped) {
    m_ad_tapped = false;
    Report(ad->reports.leavingApplication);  // the advertiser's page is not opened: nothing leaves the device
    // The handler may have destroyed the ad, so it is looked up again before its timing is read.
    if (!(ad = Find(m_showing))) return;
  }
  const double elapsed = now - m_show_started;
  if (ad->kind == Kind::INTERSTITIAL) {
    const bool can_close = elapsed >= m_config.close_delay;
    m_views.SetCloseVisible(can_close);
    if (m_close_tapped && can_close) EndFullScreen(*ad);
    // A tap before the delay has passed is dropped, not saved up: with a delay of 5 seconds, a tap
    // at 3 does not close the ad at 5.
    m_close_tapped = false;
    return;
  }
  const double left = m_config.video_length - elapsed;
  // Rounded up, so 14.2 seconds left shows as 15, and 0 appears only when the time has run out.
  const int seconds_left = std::max(0, int(std::ceil(left)));
  if (seconds_left != m_shown_seconds_left) {
    m_shown_seconds_left = seconds_left;
    m_views.SetCountdown(seconds_left);
  }
  // Tested before the reward, so a tap seen in the very tick the time runs out still closes
  // without earnedReward.
  if (m_close_tapped) {
    // Closed before the end: the video is forfeited.
    m_close_tapped = false;
    EndFullScreen(*ad);
    return;
  }
  if (left <= 0 && !m_reward_paid) {
    // Marked before the report so the reward is paid once per showing. earnedReward comes before
    // closed; if its handler destroys the ad, Destroy has already cleared the screen and closed is
    // not sent.
    m_reward_paid = true;
    const AdId id = ad->id;
    Report(ad->reports.earnedReward);
    if (Ad* still = Find(id)) EndFullScreen(*still);
  }
}

void SimulatedAdNetwork::Tick() {
  const double now = Now();
  // Loads that are due, by id: a report may create or destroy ads.
  std::vector<AdId> due;
  for (const Ad& ad : m_ads)
    if (ad.state == State::LOADING && now + 1e-9 >= ad.ready_at) due.push_back(ad.id);
  // The state is tested again because a handler run earlier in this loop may have destroyed or
  // changed a later ad.
  for (AdId id : due)
    if (Ad* ad = Find(id); ad && ad->state == State::LOADING) FinishLoad(*ad);
  if (m_showing) TickFullScreen(now);
  // A tap still pending here was not used by a full-screen ad, so it counts for a banner. One
  // report goes to the first visible, loaded banner, and the loop must end there because the
  // handler may have changed m_ads.
  if (m_ad_tapped) {
    m_ad_tapped = false;
    for (const Ad& ad : m_ads)
      if (ad.kind == Kind::BANNER && ad.visible && ad.state == State::LOADED) {
        Report(ad.reports.leavingApplication);
        break;
      }
  }
}
