#pragma once
// One rewarded-video unit. Each request makes a new network object for the unit id; its reports set the
// state, forward "earned" and "closed" to the facade, and a closed video asks for the next one.
#include <functional>
#include <string>

#include "services/AdManager.h"
#include "services/AdNetwork.h"

class AdNetworkReward {
 public:
  AdManager::REWARD_STATE m_state = AdManager::REWARD_STATE::NONE;
  AdManager::REWARD_TYPE m_type = AdManager::REWARD_TYPE::REWARD;
  std::function<void(AdManager::REWARD_TYPE)> m_actionRewardClose;
  std::function<void(AdManager::REWARD_TYPE)> m_actionRewardResult;
  std::string m_id;
  bool m_isEnableLog = false;

  void Init(IAdNetwork* network, AdManager::REWARD_TYPE type, const std::string& unit_id, bool isEnableLog,
            std::function<void(AdManager::REWARD_TYPE)> actionRewardClose,
            std::function<void(AdManager::REWARD_TYPE)> actionRewardResult);
  // Does nothing while a request is under way.
  void RequestVideo();
  // True when a video is ready; otherwise asks for one and says false.
  bool IsLoaded();
  void Show();
  void Release();

 private:
  void LogEvent(const char* what) const;
  IAdNetwork* m_network = nullptr;
  IAdNetwork::AdId m_ad = 0;
};
