#pragma once
// The game-service wrapper (sign-in, achievement progress, service views). This build has no game-service
// SDK behind it: the player is never signed in, a sign-in attempt reports failure to its listeners, and
// progress reports are dropped, as for a signed-out player.
#include <functional>
#include <string>

#include "core/Enums.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

class GameServiceManager : public Singleton<GameServiceManager> {
 public:
  using DelegateLogin = std::function<void(bool isSuccess)>;

  DelegateLogin delegateLogin;  // one pending continuation after the next sign-in attempt
  EventBool eventLogin;         // told the result of every sign-in attempt and every sign-out

  void Init();
  bool IsLogin() const { return false; }
  void Login();
  void Logout();
  void ShowAchievement();
  void ShowLeaderBoard();
  void UnLockAchievement(const std::string& achievement_ID, double percent);
  void AddAchievement(const std::string& achievement_ID, int step);
  void AddLeaderboardPoint(const std::string& leader_board_ID, long value);
  std::string getAchievementID(MODE_TYPE mode, int themeIndex) const;

  bool IsInitialized() const { return m_initialized; }
  int LoginAttempts() const { return m_login_attempts; }

 private:
  friend class Singleton<GameServiceManager>;
  GameServiceManager() = default;
  bool m_initialized = false;
  int m_login_attempts = 0;
};
