/*
 * Turns a small text configuration into a running IGameService. The configuration starts from
 * defaults, takes what the JSON asset gives and then the overrides in the order they were added,
 * so a later one wins. Creation asks the registered factories first, then the built-in choices,
 * and ends with a do-nothing service, so the caller gets an object in each case. Overrides and
 * factories sit in process-wide lists, so they must be added before the load or the creation that
 * should see them.
 */
#include "services/GameService.h"

#include <map>
#include <vector>

#include "core/JsonRead.h"
#include "engine/base/Log.h"
#include "services/ConfigAsset.h"
#include "services/LocalGameService.h"

namespace {

// The list is built on the first call, so code that runs before main can already add to it.
std::vector<std::string>& Overrides() {
  static std::vector<std::string> list;
  return list;
}

std::map<std::string, GameServiceFactory>& Registry() {
  static std::map<std::string, GameServiceFactory> registry;
  return registry;
}

// Matching is exact, and `out` keeps its value on false, so an override such as "sign_in=no"
// changes nothing.
bool ReadSignIn(std::string_view value, bool& out) {
  if (value == "succeed") {
    out = true;
    return true;
  }
  if (value == "fail") {
    out = false;
    return true;
  }
  return false;
}

// No service at all: nobody can sign in, so every operation behaves as for a signed-out player.
class NoGameService : public IGameService {
 public:
  void Initialize(bool) override {}
  // Answers before returning, so a caller's continuation runs inside this call.
  void Authenticate(Done done) override {
    if (done) done(false);
  }
  bool IsAuthenticated() const override { return false; }
  void SignOut() override {}
  void ReportProgress(const std::string&, double, Done done) override {
    if (done) done(false);
  }
  void IncrementAchievement(const std::string&, int, Done done) override {
    if (done) done(false);
  }
  void ReportScore(const std::string&, long, Done done) override {
    if (done) done(false);
  }
  void ShowAchievementsView() override {}
  void ShowLeaderboardsView() override {}
  bool IsShowingView() const override { return false; }
  void BackPressed() override {}
  void OpenSavedGame(const std::string&, SavedGameConflict, Opened done) override {
    if (done) done(false, 0, {});
  }
  void CommitSavedGame(SavedGame, const std::string&, double, const std::string&, Done done) override {
    if (done) done(false);
  }
  void ReadSavedGame(SavedGame, Read done) override {
    if (done) done(false, {});
  }
  void CloseSavedGame(SavedGame) override {}
};

}  // namespace

// Works on a local config and moves it to `out` at the end, so a failure halfway leaves the
// caller's defaults whole.
bool GameServiceConfig::Parse(std::string_view text, GameServiceConfig& out, std::string* error_message) {
  jsonread::json j = engine::ParseJson(text);
  jsonread::Error error;
  auto fail = [&]() {
    if (error_message) *error_message = error.message.empty() ? "not valid JSON" : error.message;
    return false;
  };
  if (j.is_discarded()) return fail();
  if (!j.is_object()) {
    error.Fail("", "an object");
    return fail();
  }
  GameServiceConfig config;
  std::string sign_in = config.sign_in_succeeds ? "succeed" : "fail";
  if (!jsonread::ReadField(j, "service", config.service, "", error) ||
      !jsonread::ReadField(j, "sign_in", sign_in, "", error))
    return fail();
  if (!ReadSignIn(sign_in, config.sign_in_succeeds)) {
    error.Fail("sign_in", "\"succeed\" or \"fail\"");
    return fail();
  }
  out = std::move(config);
  return true;
}

bool GameServiceConfig::ApplyOverride(std::string_view assignment) {
  // The first '=' splits, so "service=a=b" names the service "a=b".
  const size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = assignment.substr(0, eq);
  const std::string_view value = assignment.substr(eq + 1);
  if (name == "sign_in") return ReadSignIn(value, sign_in_succeeds);
  if (name == "service" && !value.empty()) {
    service = std::string(value);
    return true;
  }
  return false;
}

GameServiceConfig GameServiceConfig::Load() {
  return LoadConfigAsset<GameServiceConfig>("GameService", kAssetPath, "the local service with its defaults",
                                            Overrides());
}

void AddGameServiceOverride(std::string assignment) {
  Overrides().push_back(std::move(assignment));
}

void ClearGameServiceOverrides() {
  Overrides().clear();
}

void RegisterGameService(const std::string& name, GameServiceFactory factory) {
  // A second registration under the same name replaces the first.
  Registry()[name] = std::move(factory);
}

std::unique_ptr<IGameService> CreateGameService(const GameServiceConfig& config) {
  // Looking here first lets a registered "local" replace the built-in one. An empty factory is
  // skipped, as calling it would throw, and one that returns null falls through to the choices
  // below.
  if (auto it = Registry().find(config.service); it != Registry().end() && it->second)
    if (auto service = it->second(config)) return service;
  if (config.service == "local") return std::make_unique<LocalGameService>(config);
  // "none" is a valid choice and is not logged as an error.
  if (config.service != "none")
    engine::Log::Errorf("GameService: no game service '{}' in this build; nobody can sign in",
                        config.service);
  return std::make_unique<NoGameService>();
}
