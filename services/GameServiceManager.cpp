/*
 * Answers every game-service request as a signed-out player would see it. The two Show methods
 * store a continuation in delegateLogin and call Login, which reports failure first to the
 * eventLogin listeners and then to that continuation. The progress methods just write a debug
 * line. getAchievementID stands apart: it is a pure lookup that needs neither Init nor a sign-in.
 */
#include "services/GameServiceManager.h"

#include "engine/base/Log.h"
#include "services/GameServiceIds.h"

void GameServiceManager::Init() {
  if (m_initialized) return;
  m_initialized = true;
  engine::Log::Info("GameServiceManager Init: no game service in this build");
}

void GameServiceManager::Login() {
  ++m_login_attempts;
  engine::Log::Info("GameServiceManager: sign-in not available in this build");
  eventLogin.Invoke(false);
  // Taken out and cleared before it runs, so it fires once and may itself store a new
  // continuation. The explicit nullptr is needed because a moved-from std::function has an
  // unspecified state.
  DelegateLogin pending = std::move(delegateLogin);
  delegateLogin = nullptr;
  if (pending) pending(false);
}

// Tells the listeners the player is signed out; a pending delegateLogin is left in place and the
// attempt count does not change.
void GameServiceManager::Logout() {
  eventLogin.Invoke(false);
}

void GameServiceManager::ShowAchievement() {
  if (IsLogin()) return;
  // Replaces any continuation still waiting, since there is a single slot. It reopens the view
  // only after a successful sign-in, so a failure ends here instead of looping.
  delegateLogin = [this](bool isSuccess) {
    if (isSuccess) ShowAchievement();
  };
  Login();
}

void GameServiceManager::ShowLeaderBoard() {
  if (IsLogin()) return;
  delegateLogin = [this](bool isSuccess) {
    if (isSuccess) ShowLeaderBoard();
  };
  Login();
}

void GameServiceManager::UnLockAchievement(const std::string& achievement_ID, double percent) {
  // Signed out: nothing is sent and nothing is kept for later.
  engine::Log::Debug(
      fmt::format("GameServiceManager: signed out, progress {} {:.1f}% not sent", achievement_ID, percent));
}

void GameServiceManager::AddAchievement(const std::string& achievement_ID, int step) {
  engine::Log::Debug(
      fmt::format("GameServiceManager: signed out, step {} of {} not sent", step, achievement_ID));
}

void GameServiceManager::AddLeaderboardPoint(const std::string& leader_board_ID, long value) {
  engine::Log::Debug(
      fmt::format("GameServiceManager: signed out, score {} for {} not sent", value, leader_board_ID));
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
  // Themes count from 1 and the arrays from 0: CLASSIC theme 7 reads ids[6], very_easy. Themes 0
  // and 17 give an empty string. The count must equal the array's length, or the range check no
  // longer protects the read.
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
