#pragma once
// What the game needs of a game service: sign-in and sign-out, achievement progress, the service's own
// achievement and leaderboard views, and saved games (open by name with a conflict rule, commit, read).
// GameServiceManager speaks only to this interface.
//
// Where a phone build plugs its vendor SDK in: implement IGameService over the SDK, register it with
// RegisterGameService("name", factory) before the loading scene starts, and name it in the configuration
// asset "Config/GameService" (key "service"). The desktop and browser builds use "local".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The configuration asset "Config/GameService" (assets/Config/GameService.json); the README lists the keys.
struct GameServiceConfig {
  static constexpr const char* kAssetPath = "Config/GameService";

  std::string service = "local";  // "local", "none" or a service a phone build registered
  bool sign_in_succeeds = true;   // the local profile: whether a sign-in attempt succeeds

  // The asset, then the development overrides (`--game-service sign_in=fail`). A missing or malformed
  // asset is logged and leaves the defaults.
  static GameServiceConfig Load();
  static bool Parse(std::string_view text, GameServiceConfig& out, std::string* error);
  // "sign_in=fail", "sign_in=succeed", "service=none"; false when not understood.
  bool ApplyOverride(std::string_view assignment);
};

void AddGameServiceOverride(std::string assignment);
void ClearGameServiceOverrides();

// The one saved-game policy the game uses: of two versions, the one with the longer play time wins.
enum class SavedGameConflict { LONGEST_PLAYTIME };

struct SavedGameMeta {
  std::string name;
  std::string description;
  double played_seconds = 0;
};

class IGameService {
 public:
  using Done = std::function<void(bool ok)>;
  using SavedGame = int;  // 0 is never an open saved game
  using Opened = std::function<void(bool ok, SavedGame game, const SavedGameMeta& meta)>;
  using Read = std::function<void(bool ok, const std::string& data)>;
  virtual ~IGameService() = default;

  virtual void Initialize(bool debug_log) = 0;
  // Reports once, with whether the player is now signed in.
  virtual void Authenticate(Done done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;

  // Progress of an achievement in percent (0 to 100).
  virtual void ReportProgress(const std::string& achievement_id, double percent, Done done) = 0;
  virtual void IncrementAchievement(const std::string& achievement_id, int steps, Done done) = 0;
  virtual void ReportScore(const std::string& leaderboard_id, long value, Done done) = 0;
  virtual void ShowAchievementsView() = 0;
  virtual void ShowLeaderboardsView() = 0;
  // One of the service's own views covers the game; the back key belongs to it.
  virtual bool IsShowingView() const = 0;
  virtual void BackPressed() = 0;

  virtual void OpenSavedGame(const std::string& name, SavedGameConflict rule, Opened done) = 0;
  // Replaces the open game's content; the game stays open for further commits until it is closed.
  virtual void CommitSavedGame(SavedGame game, const std::string& description, double played_seconds,
                               const std::string& data, Done done) = 0;
  virtual void ReadSavedGame(SavedGame game, Read done) = 0;
  virtual void CloseSavedGame(SavedGame game) = 0;
};

using GameServiceFactory = std::function<std::unique_ptr<IGameService>(const GameServiceConfig& config)>;
void RegisterGameService(const std::string& name, GameServiceFactory factory);
// The service the configuration names: "local" and "none" are built in (none: every sign-in fails).
std::unique_ptr<IGameService> CreateGameService(const GameServiceConfig& config);
