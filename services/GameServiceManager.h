#pragma once
// The game-service wrapper: sign-in, achievement progress, the service's views and the saved game, over the
// game service the configuration names (services/GameService.h; the local stand-in on the desktop and in
// the browser). The sign-in state belongs to the service and is asked each time.
#include <functional>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "services/GameService.h"

class GameServiceManager : public Singleton<GameServiceManager> {
 public:
  using DelegateLogin = std::function<void(bool isSuccess)>;
  static constexpr const char* kSavedGameName = "savedata";
  static constexpr const char* kSavedGameDescription = "savefile";

  DelegateLogin delegateLogin;  // one pending continuation after the next sign-in attempt
  EventBool eventLogin;         // told the result of every sign-in attempt and every sign-out
  IGameService::SavedGame m_saveGamemeteData = 0;  // the open saved game, forgotten on sign-out
  bool m_isSaveData = false;                       // once the saved game is open: commit the progress
  bool m_isLoadData = false;                       // once the saved game is open: read it back
  bool m_isCallInitSaveCloud = false;              // a saved-game open is in progress

  // Starts the service GameServiceConfig names.
  void Init();
  // The same over a given service (tests).
  void Init(std::unique_ptr<IGameService> service);
  bool IsLogin() const { return m_service && m_service->IsAuthenticated(); }
  void Login();
  void Logout();
  void ShowAchievement();
  void ShowLeaderBoard();
  void UnLockAchievement(const std::string& achievement_ID, double percent);
  void AddAchievement(const std::string& achievement_ID, int step);
  void AddLeaderboardPoint(const std::string& leader_board_ID, long value);
  std::string getAchievementID(MODE_TYPE mode, int themeIndex) const;

  // The saved game "savedata": SaveGame commits what the content source makes, LoadGame hands what was
  // committed to the content sink. Each signs in first when needed; both are ignored while an open is in
  // progress. No screen calls them; a developer key does.
  void SaveGame();
  void LoadGame();
  using MakeSavedGame = std::function<std::string()>;
  using ApplySavedGame = std::function<bool(const std::string& data)>;
  void SetSavedGameContent(MakeSavedGame make, ApplySavedGame apply);

  // One of the service's views covers the game (the back key goes to it).
  bool IsShowingView() const { return m_service && m_service->IsShowingView(); }
  void BackPressed();

  bool IsInitialized() const { return m_initialized; }
  int LoginAttempts() const { return m_login_attempts; }
  IGameService* Service() const { return m_service.get(); }

 private:
  friend class Singleton<GameServiceManager>;
  GameServiceManager() = default;
  void OnLoginResult(bool isSuccess);
  void OpenSavedGame();
  void OnSavedGameOpened(bool ok, IGameService::SavedGame game, const SavedGameMeta& meta);

  bool m_initialized = false;
  int m_login_attempts = 0;
  std::unique_ptr<IGameService> m_service;
  MakeSavedGame m_make_saved_game;
  ApplySavedGame m_apply_saved_game;
  double m_play_clock = 0;  // real-time clock when the play time was last handed to the saved game
};
