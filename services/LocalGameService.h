#pragma once
// A game service that runs inside the game, for the desktop and browser builds and for tests: a local
// profile ("Local player") that signs in or refuses by configuration, achievement progress and scores kept
// in "<data folder>/cloud/profile.json", an achievement view and a leaderboard view drawn over the game
// (LocalGameServiceViews), and saved games kept in "<data folder>/cloud/": the service's copy
// "<name>.snapshot" and the device's cached copy "cache/<name>.snapshot". When the two differ, opening the
// game keeps the one with the longer play time and writes it to both. Nothing leaves the data folder.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "services/GameService.h"

class LocalGameServiceViews;

class LocalGameService : public IGameService {
 public:
  static constexpr const char* kPlayerName = "Local player";

  explicit LocalGameService(const GameServiceConfig& config);
  ~LocalGameService() override;

  void Initialize(bool debug_log) override;
  void Authenticate(Done done) override;
  bool IsAuthenticated() const override { return m_signed_in; }
  void SignOut() override;
  void ReportProgress(const std::string& achievement_id, double percent, Done done) override;
  void IncrementAchievement(const std::string& achievement_id, int steps, Done done) override;
  void ReportScore(const std::string& leaderboard_id, long value, Done done) override;
  void ShowAchievementsView() override;
  void ShowLeaderboardsView() override;
  bool IsShowingView() const override;
  void BackPressed() override;
  void OpenSavedGame(const std::string& name, SavedGameConflict rule, Opened done) override;
  void CommitSavedGame(SavedGame game, const std::string& description, double played_seconds,
                       const std::string& data, Done done) override;
  void ReadSavedGame(SavedGame game, Read done) override;
  void CloseSavedGame(SavedGame game) override;

  // The folder and files, for tests and the README.
  static std::string CloudDir();
  static std::string ProfilePath();
  static std::string SnapshotPath(const std::string& name);
  static std::string CachedSnapshotPath(const std::string& name);
  // The last percent reported for an achievement; -1 when none was.
  double ReportedPercent(const std::string& achievement_id) const;

  struct Snapshot {
    SavedGameMeta meta;
    long long revision = 0;
    std::string modified;
    std::string data;
  };

 private:
  void LoadProfile();
  bool SaveProfile();
  std::string AchievementLines(bool names) const;

  GameServiceConfig m_config;
  bool m_signed_in = false;
  bool m_debug_log = false;
  bool m_profile_loaded = false;
  std::map<std::string, double> m_progress;   // achievement id -> last reported percent
  std::map<std::string, long long> m_steps;   // incremental achievements
  std::map<std::string, long long> m_scores;  // leaderboard id -> best score
  std::map<SavedGame, Snapshot> m_open;
  SavedGame m_next_game = 1;
  std::unique_ptr<LocalGameServiceViews> m_views;
  std::vector<engine::Connection> m_states;  // what scripts read; last, so they go first
};
