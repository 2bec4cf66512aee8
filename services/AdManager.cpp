#include "services/AdManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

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

AdManager::~AdManager() {
  if (instance == this) instance = nullptr;
}

void AdManager::Init() {
  engine::Log::Info("Admanager Init");
  if (m_initialized) return;
  m_initialized = true;
  engine::Log::Info("AdManager: no ad network in this build; ads are never loaded");
}

void AdManager::ShowBanner(BANNER_TYPE type) {
  if (type == BANNER_TYPE::MAX) return;
  m_banner_shown[static_cast<int>(type)] = true;
  engine::Log::Infof("AdManager: ShowBanner {} (no ad network: nothing drawn)", ToString(type));
}

void AdManager::HideBanner(BANNER_TYPE type) {
  if (type == BANNER_TYPE::MAX) return;
  m_banner_shown[static_cast<int>(type)] = false;
  engine::Log::Infof("AdManager: HideBanner {}", ToString(type));
}

bool AdManager::IsLoadedInterstitials(INTERSTITIAL_TYPE) const {
  return false;
}

void AdManager::ShowInterstitial(INTERSTITIAL_TYPE type, std::function<void()> onClose) {
  if (type == INTERSTITIAL_TYPE::MAX) return;
  m_arrayInterstitialClose[static_cast<int>(type)] = std::move(onClose);
  // Nothing loaded: closed at once, through the queue.
  CallbackInterstitialClose(type);
}

void AdManager::CallbackInterstitialClose(INTERSTITIAL_TYPE type) {
  if (type == INTERSTITIAL_TYPE::MAX) return;
  auto& slot = m_arrayInterstitialClose[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  slot = nullptr;
}

bool AdManager::IsEnableRewardAds(REWARD_TYPE) const {
  return false;
}

void AdManager::ShowRewarded(std::function<void()> actionRewardComplete, std::function<void()> actionClose,
                             REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  m_arrayRewardComplete[static_cast<int>(type)] = std::move(actionRewardComplete);
  m_arrayRewardClose[static_cast<int>(type)] = std::move(actionClose);
  // No video loaded: only the close action runs, no reward is given.
  engine::Log::Info("AdManager: no rewarded video loaded");
  m_arrayRewardComplete[static_cast<int>(type)] = nullptr;
  RewardedClose(type);
}

void AdManager::RewardComplete(REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  auto& slot = m_arrayRewardComplete[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  slot = nullptr;
}

void AdManager::RewardedClose(REWARD_TYPE type) {
  if (type == REWARD_TYPE::MAX) return;
  auto& slot = m_arrayRewardClose[static_cast<int>(type)];
  AddAdsCallback(std::move(slot));
  slot = nullptr;
}

void AdManager::AddAdsCallback(std::function<void()> callback) {
  if (!callback) return;
  m_queueAdsCallback.push_back({std::move(callback)});
  m_isEnableCallback = true;
}

void AdManager::Update(float) {
  if (!m_isEnableCallback) return;
  while (!m_queueAdsCallback.empty()) {
    auto callback = std::move(m_queueAdsCallback.front().callBack);
    m_queueAdsCallback.pop_front();
    if (callback) callback();
  }
  m_isEnableCallback = false;
}

void AdManager::Release() {
  m_banner_shown.fill(false);
  engine::Log::Info("AdManager: Release");
}
