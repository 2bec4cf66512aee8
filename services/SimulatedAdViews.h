#pragma once
// What the simulated ad network puts on screen, above everything the game draws: the views are built from
// the templates "Ads/SimulatedBanner", "Ads/SimulatedBigBanner", "Ads/SimulatedInterstitial" and
// "Ads/SimulatedRewarded" under a node "SimulatedAds" of the persistent scene. Full-screen ads swallow every
// touch below them. Taps are passed to the listener; the network decides what they mean.
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "services/AdNetwork.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class SimulatedAdViews {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnCloseTapped() = 0;
    virtual void OnAdTapped() = 0;
  };
  static constexpr const char* kRootName = "SimulatedAds";

  explicit SimulatedAdViews(Listener* listener) : m_listener(listener) {}
  ~SimulatedAdViews();

  void SetBanner(AdBannerSize size, bool visible);
  void ShowInterstitial();
  void ShowRewarded(int seconds_left);
  void SetCountdown(int seconds_left);
  void SetCloseVisible(bool visible);
  void HideFullScreen();

 private:
  struct View {
    engine::Node* node = nullptr;
    engine::Text* countdown = nullptr;
    engine::Node* close = nullptr;
  };
  bool EnsureBuilt();
  View Build(const char* template_path);
  View* Showing();

  Listener* m_listener;
  engine::Node* m_root = nullptr;
  bool m_tried = false;
  View m_banner, m_big_banner, m_interstitial, m_rewarded;
  bool m_rewarded_showing = false;
  bool m_interstitial_showing = false;
  std::vector<engine::Connection> m_taps;  // the close and ad buttons of the built views
};
