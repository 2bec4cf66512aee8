/*
 * Passes the game's requests on to the game service and adds the steps around them. A view, save
 * or load asked for while signed out is parked in delegateLogin, starts a sign-in and is called
 * again on success; achievement and score reports are simply dropped. Saving and loading share one
 * path: a flag records the purpose, the saved game is opened, and the open callback commits or
 * reads. Init must come first, as without a service a sign-in fails. The service's callbacks hold
 * `this`, so the manager has to outlive pending replies.
 */
#include "services/GameServiceManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "services/AdManager.h"
#include "services/AdNetworkManager.h"
#include "services/AdsConfig.h"
#include "services/GameServiceIds.h"

void GameServiceManager::Init() {
  // Only this overload has the guard; the other one replaces the service each time it is called.
  if (m_initialized) return;
  Init(CreateGameService(GameServiceConfig::Load()));
}

void GameServiceManager::Init(std::unique_ptr<IGameService> service) {
  m_initialized = true;
  m_service = std::move(service);
  // The ad configuration's log switch also turns on the service's debug log.
  if (m_service) {
    // A running ad manager's configuration is preferred; without one, or while it has no network
    // object, the configuration is loaded here.
    const AdNetworkManager* ads = AdManager::HasInstance() ? AdManager::Instance()->Network() : nullptr;
    m_service->Initialize(ads ? ads->config().isEnableLog : AdsConfig::Load().isEnableLog);
  }
  engine::Log::Info("GameServiceManager Init");
}

void GameServiceManager::Login() {
  ++m_login_attempts;
  if (!m_service) {
    engine::Log::Info("GameServiceManager: no game service, sign-in not possible");
    // The failure takes the normal route, so a parked request is dropped instead of staying for a
    // later sign-in.
    OnLoginResult(false);
    return;
  }
  m_service->Authenticate([this](bool isSuccess) { OnLoginResult(isSuccess); });
}

void GameServiceManager::OnLoginResult(bool isSuccess) {
  eventLogin.Invoke(isSuccess);
  // The slot is emptied before the call, because the continuation may park a new request there,
  // which clearing afterwards would erase.
  DelegateLogin pending = std::move(delegateLogin);
  delegateLogin = nullptr;
  if (pending) pending(isSuccess);
}

void GameServiceManager::Logout() {
  if (m_service) {
    // The handle is given back while the player is still signed in.
    if (m_saveGamemeteData) m_service->CloseSavedGame(m_saveGamemeteData);
    m_service->SignOut();
  }
  m_saveGamemeteData = 0;
  eventLogin.Invoke(false);
}

void GameServiceManager::ShowAchievement() {
  if (IsLogin()) {
    m_service->ShowAchievementsView();
    return;
  }
  // There is one slot: asking for the leaderboard while this sign-in is still pending replaces
  // this request.
  delegateLogin = [this](bool isSuccess) {
    if (isSuccess) ShowAchievement();
  };
  Login();
}

void GameServiceManager::ShowLeaderBoard() {
  if (IsLogin()) {
    m_service->ShowLeaderboardsView();
    return;
  }
  delegateLogin = [this](bool isSuccess) {
    if (isSuccess) ShowLeaderBoard();
  };
  Login();
}

void GameServiceManager::UnLockAchievement(const std::string& achievement_ID, double percent) {
  if (!IsLogin()) {
    // Nothing is kept for later: after a sign-in only new clears are reported.
    engine::Log::Debug(
        fmt::format("GameServiceManager: signed out, progress {} {:.1f}% not sent", achievement_ID, percent));
    return;
  }
  m_service->ReportProgress(achievement_ID, percent, nullptr);
}

void GameServiceManager::AddAchievement(const std::string& achievement_ID, int step) {
  if (IsLogin()) m_service->IncrementAchievement(achievement_ID, step, nullptr);
}

void GameServiceManager::AddLeaderboardPoint(const std::string& leader_board_ID, long value) {
  if (IsLogin()) m_service->ReportScore(leader_board_ID, value, nullptr);
}

void GameServiceManager::SetSavedGameContent(MakeSavedGame make, ApplySavedGame apply) {
  m_make_saved_game = std::move(make);
  m_apply_saved_game = std::move(apply);
}

void GameServiceManager::SaveGame() {
  if (!IsLogin()) {
    delegateLogin = [this](bool isSuccess) {
      if (isSuccess) SaveGame();
    };
    Login();
    return;
  }
  // The two purpose flags are shared, so a second request during an open would change what the
  // first one does.
  if (m_isCallInitSaveCloud) {
    engine::Log::Info("GameServiceManager: a saved game is being opened; this save is ignored");
    return;
  }
  m_isSaveData = true;
  m_isLoadData = false;
  OpenSavedGame();
}

void GameServiceManager::LoadGame() {
  if (!IsLogin()) {
    delegateLogin = [this](bool isSuccess) {
      if (isSuccess) LoadGame();
    };
    Login();
    return;
  }
  if (m_isCallInitSaveCloud) {
    engine::Log::Info("GameServiceManager: a saved game is being opened; this load is ignored");
    return;
  }
  m_isSaveData = false;
  m_isLoadData = true;
  OpenSavedGame();
}

void GameServiceManager::OpenSavedGame() {
  // Set before the call because the local service answers inside it: set afterwards, the flag
  // would stay true and block later saves and loads.
  m_isCallInitSaveCloud = true;
  if (m_saveGamemeteData) {
    m_service->CloseSavedGame(m_saveGamemeteData);
    m_saveGamemeteData = 0;
  }
  m_service->OpenSavedGame(kSavedGameName, SavedGameConflict::LONGEST_PLAYTIME,
                           [this](bool ok, IGameService::SavedGame game, const SavedGameMeta& meta) {
                             OnSavedGameOpened(ok, game, meta);
                           });
}

void GameServiceManager::OnSavedGameOpened(bool ok, IGameService::SavedGame game, const SavedGameMeta& meta) {
  m_isCallInitSaveCloud = false;
  // The purpose is copied and cleared at once, so a failed open leaves none behind for the next.
  const bool save = m_isSaveData, load = m_isLoadData;
  m_isSaveData = m_isLoadData = false;
  if (!ok) {
    engine::Log::Errorf("GameServiceManager: the saved game '{}' could not be opened", kSavedGameName);
    return;
  }
  m_saveGamemeteData = game;
  const double now = engine::Time::SecondsSinceStart();
  if (save) {
    // The play time grows by the time since it was last handed over (or since launch).
    const double played = meta.played_seconds + (now - m_play_clock);
    // With 600 s stored, the clock at 100 and now at 160, 660 s are committed. Without a content
    // source the data is empty.
    const std::string data = m_make_saved_game ? m_make_saved_game() : std::string();
    m_service->CommitSavedGame(game, kSavedGameDescription, played, data, [this, now](bool committed) {
      // A failed commit leaves the clock alone, so these seconds count in the next save.
      if (committed) m_play_clock = now;
      engine::Log::Info(committed ? "GameServiceManager: progress saved to the cloud"
                                  : "GameServiceManager: progress not saved to the cloud");
    });
  }
  if (load) {
    m_service->ReadSavedGame(game, [this, now](bool read, const std::string& data) {
      if (!read) {
        engine::Log::Error("GameServiceManager: the saved game could not be read");
      } else if (data.empty()) {
        engine::Log::Info("GameServiceManager: nothing saved in the cloud yet");
      } else {
        // The sink may start the game anew and drop this wrapper with it: nothing here touches the
        // wrapper after a sink that took the data.
        const ApplySavedGame apply = m_apply_saved_game;
        // The old clock is kept so that a refused load can put it back and the play since the last
        // hand-over still counts.
        const double before = m_play_clock;
        m_play_clock = now;
        // A missing sink counts as a refusal.
        if (apply && apply(data)) {
          engine::Log::Info("GameServiceManager: progress loaded from the cloud");
          return;
        }
        m_play_clock = before;
        engine::Log::Error(
            "GameServiceManager: the cloud's progress was not applied; the local progress stays");
      }
    });
  }
}

void GameServiceManager::BackPressed() {
  if (m_service) m_service->BackPressed();
}

std::string GameServiceManager::getAchievementID(MODE_TYPE mode, int themeIndex) const {
  using namespace GameServiceIds;
  static const char* const kClassic[] = {
      achievement_classic_novice2,   achievement_classic_junior1,  achievement_classic_junior2,
      achievement_classic_senior2,   achievement_classic_superior, achievement_classic_expert,
      achievement_classic_very_easy, achievement_classic_easy,     achievement_classic_beginner1,
      achievement_classic_beginner2, achievement_classic_senior1,  achievement_classic_rookie1,
      achievement_classic_rookie2,   achievement_classic_veteran1, achievement_classic_veteran2,
      achievement_classic_novice1};
  static const char* const kDouble[] = {achievement_double_junior, achievement_double_senior1,
                                        achievement_double_senior2, achievement_double_superior,
                                        achievement_double_novice};
  static const char* const kTrick[] = {achievement_trick_junior1, achievement_trick_junior2,
                                       achievement_trick_senior, achievement_trick_superior,
                                       achievement_trick_novice};
  // Themes count from 1: CLASSIC 16 gives ids[15], while 0 and 17 give an empty id. The tables
  // arrive as bare pointers, so the counts below must match their lengths.
  auto pick = [themeIndex](const char* const* ids, int count) -> std::string {
    return themeIndex >= 1 && themeIndex <= count ? ids[themeIndex - 1] : "";
  };
  switch (mode) {
    case MODE_TYPE::CLASSIC:
      return pick(kClassic, 16);
    case MODE_TYPE::DOUBLE:
      return pick(kDouble, 5);
    case MODE_TYPE::TRICK:
      return pick(kTrick, 5);
    default:
      return "";
  }
}
