/*
 * Draws the ads as template instances under one root node of the persistent scene, all built
 * together the first time a banner is set or a full-screen ad is shown. Later calls check the root
 * pointer first: when the scene frees that node the pointer turns null and they do nothing, since
 * the stored view pointers are stale by then too. Two flags record which full-screen ad is up, and
 * the countdown and close button calls follow them. Button clicks go straight to the listener and
 * change nothing here.
 */
#include "services/SimulatedAdViews.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Sits on the views' root node and tells the views when the scene drops the node before them (at app
// exit), so they never touch a freed node.
class SimulatedAdRoot : public engine::Component {
 public:
  engine::Node** owner_slot = nullptr;
  ~SimulatedAdRoot() override {
    if (owner_slot) *owner_slot = nullptr;
  }
};

}  // namespace

SimulatedAdViews::~SimulatedAdViews() {
  if (!m_root) return;
  // Cut the marker's link first: its destructor writes through owner_slot, which must not point
  // into this object once it is gone.
  if (auto* marker = m_root->GetComponent<SimulatedAdRoot>()) marker->owner_slot = nullptr;
  m_root->Destroy();
  m_root = nullptr;
}

bool SimulatedAdViews::EnsureBuilt() {
  if (m_root) return true;
  // One attempt only: neither a missing persistent scene nor a root that the scene has since freed
  // leads to another build.
  if (m_tried) return false;
  m_tried = true;
  engine::Scene* persistent = engine::SceneManager::Persistent();
  if (!persistent) return false;
  m_root = persistent->root()->CreateChild(kRootName);
  m_root->AddComponent<SimulatedAdRoot>()->owner_slot = &m_root;
  m_banner = Build("Ads/SimulatedBanner");
  m_big_banner = Build("Ads/SimulatedBigBanner");
  m_interstitial = Build("Ads/SimulatedInterstitial");
  m_rewarded = Build("Ads/SimulatedRewarded");
  return true;
}

SimulatedAdViews::View SimulatedAdViews::Build(const char* template_path) {
  View view;
  // A missing template leaves a View of null pointers, which the callers test, so the other ads
  // still work.
  view.node = engine::Templates::Instantiate(template_path, m_root);
  if (!view.node) {
    engine::Log::Errorf("SimulatedAds: no view {}; that ad is not drawn", template_path);
    return view;
  }
  view.node->SetActive(false);
  if (engine::Node* n = view.node->Find("Countdown")) view.countdown = n->GetComponent<engine::Text>();
  view.close = view.node->Find("Close");
  if (view.close)
    if (auto* button = view.close->GetComponent<engine::Button>())
      m_taps.push_back(button->onClick.Connect([this] { m_listener->OnCloseTapped(); }));
  if (engine::Node* ad = view.node->Find("Ad"))
    if (auto* button = ad->GetComponent<engine::Button>())
      m_taps.push_back(button->onClick.Connect([this] { m_listener->OnAdTapped(); }));
  return view;
}

void SimulatedAdViews::SetBanner(AdBannerSize size, bool visible) {
  if (!EnsureBuilt()) return;
  View& view = size == AdBannerSize::STANDARD ? m_banner : m_big_banner;
  if (view.node) view.node->SetActive(visible);
}

void SimulatedAdViews::ShowInterstitial() {
  if (!EnsureBuilt() || !m_interstitial.node) return;
  m_interstitial_showing = true;
  // Hidden again on each show, because SetCloseVisible may have left it visible the last time.
  if (m_interstitial.close) m_interstitial.close->SetActive(false);
  m_interstitial.node->SetActive(true);
  // Two levels: the ad moves last among the views, then the root moves last among its own
  // siblings.
  m_interstitial.node->SetAsLastSibling();
  m_root->SetAsLastSibling();
}

void SimulatedAdViews::ShowRewarded(int seconds_left) {
  if (!EnsureBuilt() || !m_rewarded.node) return;
  // Set before SetCountdown, which finds its text through Showing and would otherwise miss this
  // view.
  m_rewarded_showing = true;
  if (m_rewarded.close) m_rewarded.close->SetActive(true);
  SetCountdown(seconds_left);
  m_rewarded.node->SetActive(true);
  m_rewarded.node->SetAsLastSibling();
  m_root->SetAsLastSibling();
}

SimulatedAdViews::View* SimulatedAdViews::Showing() {
  if (!m_root) return nullptr;
  if (m_rewarded_showing) return &m_rewarded;
  if (m_interstitial_showing) return &m_interstitial;
  return nullptr;
}

void SimulatedAdViews::SetCountdown(int seconds_left) {
  View* view = Showing();
  if (!view || !view->countdown) return;
  // 5 gives "Reward in 5 s"; 0 or less gives "Reward earned".
  view->countdown->SetText(seconds_left > 0 ? fmt::format("Reward in {} s", seconds_left) : "Reward earned");
}

void SimulatedAdViews::SetCloseVisible(bool visible) {
  View* view = Showing();
  if (view && view->close) view->close->SetActive(visible);
}

// Leaves the banners as they are. Clearing the flags makes later countdown and close button calls
// find no view.
void SimulatedAdViews::HideFullScreen() {
  if (!m_root) return;
  for (View* view : {&m_interstitial, &m_rewarded})
    if (view->node) view->node->SetActive(false);
  m_interstitial_showing = false;
  m_rewarded_showing = false;
}
