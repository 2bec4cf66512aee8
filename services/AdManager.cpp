/*
 * Shows banners, interstitials and rewarded videos through a network object and hands the results
 * back to the game. The caller's actions wait in one slot per ad type; when the network reports a
 * close or a reward, the action moves from its slot to a queue. Update() empties that queue before
 * it ticks the network, so game code runs from the frame loop and not inside a network event.
 * Init() must come first for ads to appear; without a network, a show request still gets its close
 * action.
 */
#include "services/AdManager.h"

#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/AdNetworkManager.h"

const char* ToString(AdManager::BANNER_TYPE type) {
  switch (type) {
    case AdManager::BANNER_TYPE::BANNER:
      return "BANNER";
    case AdManager::BANNER_TYPE::BIG_BANNER:
      return "BIG_BANNER";
    default:
      return "MAX";
  }
}

const char* ToString(AdManager::INTERSTITIAL_TYPE type) {
  return type == AdManager::INTERSTITIAL_TYPE::INTERSTITIAL ? "INTERSTITIAL" : "MAX";
}

const char* ToString(AdManager::REWARD_TYPE type) {
  return type == AdManager::REWARD_TYPE::REWARD ? "REWARD" : "MAX";
}

// Looks for an existing component in the persistent scene, then in the active one, and creates one
// under the persistent root only when both have none. The result is cached until that component is
// destroyed.
AdManager* AdManager::Instance() {
  if (instance) return instance;
  for (engine::Scene* scene : {engine::SceneManager::Persistent(), engine::SceneManager::Active()}) {
    if (!scene) continue;
    if (auto* found = scene->root()->FindInTree<AdManager>(true)) return instance = found;
  }
  engine::Node* node = engine::SceneManager::Persistent()->root()->CreateChild("AdManager");
  instance = node->AddComponent<AdManager>();
  return instance;
}

AdManager::AdManager() = default;

AdManager::~AdManager() {
  // Only the cached component clears the pointer, so destroying another one does not disturb it.
  if (instance == this) instance = nullptr;
}

void AdManager::RegisterStates() {
  // The registered functions read this object's members when asked, so they report current values
  // and need no new registration when the network is replaced.
  m_states.clear();
  m_states.push_back(engine::Automation::RegisterState(
      "ads.interstitials_shown", [this] { return std::to_string(m_interstitials_shown); }));
  m_states.push_back(engine::Automation::RegisterState("ads.callback_delay_frames",
                                                       [this] { return std::to_string(m_last_run_delay); }));
  m_states.push_back(engine::Automation::RegisterState(
      "ads.banner", [this] { return std::string(m_banner_shown[0] ? "1" : "0"); }));
  m_states.push_back(engine::Automation::RegisterState(
      "ads.big_banner", [this] { return std::string(m_banner_shown[1] ? "1" : "0"); }));
}

void AdManager::Init() {
  engine::Log::Info("Admanager Init");
  // A second call keeps the running network. The overload with a config replaces it each time
  // instead, but registers the states only once.
  if (m_initialized) return;
  m_initialized = true;
  RegisterStates();
  m_network = std::make_unique<AdNetworkManager>();
  // The events are connected before the network starts, so that one raised during its Init() finds
  // its handler.
  ConnectNetwork();
  m_network->Init();
}

void AdManager::Init(const AdsConfig& config, std::unique_ptr<IAdNetwork> network) {
  engine::Log::Info("Admanager Init");
  if (!m_initialized) RegisterStates();
  m_initialized = true;
  m_network = std::make_unique<AdNetworkManager>();
  ConnectNetwork();
  m_network->Init(config, std::move(network));
}

void AdManager::ConnectNetwork() {
  m_network->onInterstitialClose = [this](INTERSTITIAL_TYPE type) { CallbackInterstitialClose(type); };
  m_network->onRewardClose = [this](REWARD_TYPE type) { RewardedClose(type); };
  m_network->onRewardComplete = [this](REWARD_TYPE type) { RewardComplete(type); };
  m_network->onNativeLoaded = [] {};  // no native slot
  // Actions still waiting on an earlier network are dropped here; those already in the queue stay
  // and will run.
  m_arrayInterstitialClose.fill(nullptr);
  m_arrayRewardComplete.fill(nullptr);
  m_arrayRewardClose.fill(nullptr);
}

void AdManager::ShowBanner(BANNER_TYPE type) {
  if (type == BANNER_TYPE::MAX) return;
  // Records the request even when no network or banner exists, so the automation state tells what
  // was asked for, not what is on screen.
  m_banner_shown[static_cast<int>(type)] = true;
  if (m_network)
    if (AdNetworkBanner* banner = m_network->Banner(type)) banner->Show();
}

void AdManager::HideBanner(BANNER_TYPE type) {
  if (type == BANNER_TYPE::MAX) return;
  m_banner_shown[static_cast<int>(type)] = false;
  if (m_network)
    if (AdNetworkBanner* banner = m_network->Banner(type)) banner->Hide();
}

bool AdManager::IsLoadedInterstitials(INTERSTITIAL_TYPE type) {
  if (!m_network) return false;
  AdNetworkInterstitials* interstitial = m_network->Interstitial(type);
  return interstitial && interstitial->IsLoaded();
}

void AdManager::ShowInterstitial(INTERSTITIAL_TYPE type, std::function<void()> onClose) {
  if (type == INTERSTITIAL_TYPE::MAX) return;
  // Stored before the ad is shown, as the close event takes the action from this slot. A new
  // request replaces an action still waiting there.
  m_arrayInterstitialClose[static_cast<int>(type)] = std::move(onClose);
  AdNetworkInterstitials* interstitial = m_network ? m_network->Interstitial(type) : nullptr;
  if (interstitial && interstitial->IsLoaded() && !m_full_screen_open) {
    // Set before Show(), so a close reported from within that call is not overwritten afterwards.
    m_full_screen_open = true;
    ++m_interstitials_shown;
    interstitial->Show();
    return;
  }
  // Nothing to show: closed at once, through the queue.
  CallbackInterstitialClose(type);
}

void AdManager::CallbackInterstitialClose(INTERSTITIAL_TYPE type) {
  if (type == INTERSTITIAL_TYPE::MAX) return;
  m_full_screen_open = false;
  auto& slot = m_arrayInterstitialClose[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly. A
  // repeated close event then queues nothing.
  slot = nullptr;
}

bool AdManager::IsEnableRewardAds(REWARD_TYPE type) {
  if (!m_network) return false;
  AdNetworkReward* reward = m_network->Reward(type);
  return reward && reward->IsLoaded();
}

void AdManager::ShowRewarded(std::function<void()> actionRewardComplete, std::function<void()> actionClose,
                             REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  m_arrayRewardComplete[static_cast<int>(type)] = std::move(actionRewardComplete);
  m_arrayRewardClose[static_cast<int>(type)] = std::move(actionClose);
  AdNetworkReward* reward = m_network ? m_network->Reward(type) : nullptr;
  if (reward && reward->IsLoaded() && !m_full_screen_open) {
    m_full_screen_open = true;
    reward->Show();
    return;
  }
  // No video ready: only the close action runs, so no reward is given.
  engine::Log::Info("AdManager: no rewarded video loaded");
  m_arrayRewardComplete[static_cast<int>(type)] = nullptr;
  RewardedClose(type);
}

// Queues the reward while the video is still open, so the full-screen flag stays set until the
// close. When the reward and then the close arrive in one tick, both actions run in that order in
// the next drain.
void AdManager::RewardComplete(REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  auto& slot = m_arrayRewardComplete[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  slot = nullptr;
}

void AdManager::RewardedClose(REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  m_full_screen_open = false;
  // A reward that did not come before the close is forfeited.
  m_arrayRewardComplete[static_cast<int>(type)] = nullptr;
  // The close action runs with or without a reward; a caller that needs to know must note it in
  // its reward action.
  auto& slot = m_arrayRewardClose[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  slot = nullptr;
}

void AdManager::AddAdsCallback(std::function<void()> callback) {
  // Empty actions are dropped here, so callers may pass none.
  if (!callback) return;
  m_queueAdsCallback.push_back({std::move(callback)});
  m_isEnableCallback = true;
  m_last_queued_frame = engine::Time::FrameCount();
}

void AdManager::DrainQueue() {
  if (!m_isEnableCallback) return;
  // Frames between the latest queued action and this drain: queued during the tick of frame 100
  // and run in frame 101 gives 1.
  m_last_run_delay = int(engine::Time::FrameCount() - m_last_queued_frame);
  while (!m_queueAdsCallback.empty()) {
    // The action is taken out and removed before it runs, because it may itself ask for an ad and
    // add to the queue. Anything added that way runs in this same loop, which goes on until the
    // queue is empty.
    auto callback = std::move(m_queueAdsCallback.front().callBack);
    m_queueAdsCallback.pop_front();
    if (callback) callback();
  }
  m_isEnableCallback = false;
}

void AdManager::RunFrame() {
  // The queue first: what the network reports during its tick runs in the next frame.
  DrainQueue();
  if (m_network) m_network->Tick();
}

void AdManager::BackPressed() {
  // Back presses reach the network only while a full-screen ad is open.
  if (m_full_screen_open && m_network && m_network->network()) m_network->network()->BackPressed();
}

void AdManager::Update(float) {
  RunFrame();
}

// Resets the banner and full-screen flags and releases the network, but keeps the network object,
// the queue and m_initialized. A later Init() without arguments therefore returns at once.
void AdManager::Release() {
  m_banner_shown.fill(false);
  m_full_screen_open = false;
  if (m_network) m_network->Release();
  engine::Log::Info("AdManager: Release");
}
