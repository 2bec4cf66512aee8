// The game-service wrapper over the local stand-in: sign-in and its continuation, the listeners, progress
// reports and the achievement view, and the saved game with its conflict rule.
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/automation/Automation.h"
#include "engine/ui/Text.h"
#include "services/GameServiceIds.h"
#include "services/GameServiceManager.h"
#include "services/LocalGameService.h"

namespace servicestest {
namespace {

// Runs the manager over a local service. The manager is a singleton, so it is destroyed on both
// sides of each test to keep sign-in state and listeners from carrying over.
class GameServiceTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    GameServiceManager::DestroyInstance();
  }
  void TearDown() override {
    // The manager goes first, while the scenes and the data folder it may use still exist.
    GameServiceManager::DestroyInstance();
    ServicesTest::TearDown();
  }
  // Leaves the manager signed out with a listener that records each login event. The raw pointer
  // is taken before ownership moves to the manager, so m_local must not be used once that manager
  // is destroyed, until Start has run again.
  GameServiceManager& Start(bool sign_in_succeeds) {
    GameServiceConfig config;
    config.sign_in_succeeds = sign_in_succeeds;
    auto service = std::make_unique<LocalGameService>(config);
    m_local = service.get();
    GameServiceManager& manager = GameServiceManager::Instance();
    manager.Init(std::move(service));
    m_login_link = manager.eventLogin.Connect([this](bool ok) { m_heard.push_back(ok); });
    return manager;
  }
  // A "?" means that the state is not registered at all, which differs from "none", the answer
  // when no view is open.
  static std::string View() { return engine::Automation::State("gameservice.view").value_or("?"); }
  static std::string Text(const char* path) {
    engine::Node* node =
        engine::Automation::FindNode(std::string("GameServiceViews/GameServiceView/") + path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    // A wrong path gives a text that no check expects, so the test fails on the comparison instead
    // of on a null pointer.
    return text ? text->text() : "<no text>";
  }
  LocalGameService* m_local = nullptr;
  std::vector<bool> m_heard;
  engine::Connection m_login_link;
};

TEST_F(GameServiceTest, SignInContinuationRunsOnSuccessAndIsDroppedOnFailure) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "sign-in succeeds" : "sign-in fails");
    GameServiceManager::DestroyInstance();
    m_heard.clear();
    GameServiceManager& manager = Start(succeeds);
    ASSERT_FALSE(manager.IsLogin());
    // Signed out, this call keeps the view as a continuation and signs in. The local service
    // answers within the call, so the results can be checked without running a frame.
    manager.ShowAchievement();  // the title's achievement button while signed out
    EXPECT_EQ(manager.IsLogin(), succeeds);
    EXPECT_EQ(m_heard, std::vector<bool>{succeeds});
    EXPECT_EQ(View(), succeeds ? "achievements" : "none");
    EXPECT_FALSE(manager.delegateLogin);  // used or dropped, never kept for a later attempt
    EXPECT_EQ(manager.LoginAttempts(), 1);
  }
}

TEST_F(GameServiceTest, SigningOutTellsTheListenersAndProgressIsSentOnlyWhileSignedIn) {
  GameServiceManager& manager = Start(true);
  const std::string id = manager.getAchievementID(MODE_TYPE::CLASSIC, 1);
  manager.UnLockAchievement(id, 10);  // signed out: dropped, nothing kept for later
  manager.Login();
  // Minus one is the answer for an achievement that has no report in the profile.
  EXPECT_EQ(m_local->ReportedPercent(id), -1);
  manager.UnLockAchievement(id, 35.7);
  manager.UnLockAchievement("", 50);  // a theme without a service achievement
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent(id), 35.7);
  manager.Logout();
  // Signing out reaches the listeners as false, the same value as a failed sign-in.
  EXPECT_EQ(m_heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(manager.IsLogin());
  manager.UnLockAchievement(id, 100);
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent(id), 35.7);
}

TEST_F(GameServiceTest, AchievementViewListsTheLastReportedPercentAndTheBackKeyClosesIt) {
  GameServiceManager& manager = Start(true);
  manager.Login();
  manager.UnLockAchievement(GameServiceIds::achievement_classic_novice2, 92.9);
  manager.UnLockAchievement(GameServiceIds::achievement_trick_novice, 100);
  manager.UnLockAchievement(GameServiceIds::achievement_trick_novice, 40);  // the last report counts
  manager.ShowAchievement();
  ASSERT_EQ(View(), "achievements");
  const std::string names = Text("Panel/Names"), values = Text("Panel/Values");
  EXPECT_EQ(names.substr(0, names.find('\n')), "Classic novice2");
  // The percent is cut, not rounded: 92.9 is shown as 92.
  EXPECT_EQ(values.substr(0, values.find('\n')), "92%");
  EXPECT_EQ(values.substr(values.rfind('\n') + 1), "40%");
  // A row without a report shows a dash. The two reported achievements show numbers, so 24 dashes
  // stand for 24 other rows.
  EXPECT_EQ(std::count(values.begin(), values.end(), '-'), 24);
  EXPECT_TRUE(manager.IsShowingView());
  manager.BackPressed();
  EXPECT_EQ(View(), "none");

  // The profile is the service's: a later sign-in (a new launch) shows the same numbers.
  GameServiceManager::DestroyInstance();
  Start(true).Login();
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent(GameServiceIds::achievement_trick_novice), 40);
}

// A profile left by another program: values no play reaches are dropped (a step count at the limit of its
// type would overflow at the next increment), the others kept.
TEST_F(GameServiceTest, ProfileValuesOutOfRangeAreDroppedAndTheOthersKept) {
  engine::Files::MakeDirectories(LocalGameService::CloudDir());
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      LocalGameService::ProfilePath(),
      R"({"achievements":{"A":50,"B":1e300,"C":"x"},"steps":{"S":9223372036854775807,"T":3,"U":2.5},)"
      R"("leaderboards":{"L":-4,"M":7}})"));
  Start(true).Login();
  // A is in range and stays. B is far beyond any percent and C is not a number, so both read as
  // never reported.
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent("A"), 50);
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent("B"), -1);
  EXPECT_DOUBLE_EQ(m_local->ReportedPercent("C"), -1);
  // The increments make the service write its profile, so the file then shows what was kept. S was
  // dropped and restarts from nothing, giving 2, while T goes from 3 to 4. U, not a whole number,
  // is absent.
  m_local->IncrementAchievement("S", 2, nullptr);
  m_local->IncrementAchievement("T", 1, nullptr);
  auto text = engine::Files::ReadText(LocalGameService::ProfilePath());
  ASSERT_TRUE(text);
  const nlohmann::json saved = nlohmann::json::parse(*text);
  EXPECT_EQ(saved["steps"], nlohmann::json({{"S", 2}, {"T", 4}}));
  EXPECT_EQ(saved["leaderboards"], nlohmann::json({{"M", 7}}));
  EXPECT_TRUE(engine::Log::Seen("GameService: steps.S in the profile is out of range; dropped"));
}

// A saved game written the way another device would have left it.
void WriteVersion(const std::string& path, double played, const std::string& data, long long revision) {
  nlohmann::json j = {{"name", "savedata"},   {"description", "savefile"},         {"played_seconds", played},
                      {"revision", revision}, {"modified", "2026-12-20T09:00:00"}, {"data", data}};
  engine::Files::MakeDirectories(path.substr(0, path.find_last_of('/')));
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, j.dump()));
}

TEST_F(GameServiceTest, OfTwoVersionsTheOneWithTheLongerPlayTimeIsLoaded) {
  struct Case {
    double service_played, cached_played;
    const char* expected;
  } cases[] = {{100, 500, "cached"}, {500, 100, "service"}, {300, 300, "service"}};
  // The service copy has the higher revision in every case, 4 against 3, and the cached one still
  // wins with 500 seconds against 100. So play time decides, and on equal times the service copy
  // is taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    GameServiceManager::DestroyInstance();
    GameServiceManager& manager = Start(true);
    WriteVersion(LocalGameService::SnapshotPath("savedata"), c.service_played, "service", 4);
    WriteVersion(LocalGameService::CachedSnapshotPath("savedata"), c.cached_played, "cached", 3);
    std::string applied;
    // The first argument, which makes content for a save, is null because this test only loads.
    // The second receives the data and returns whether it could be applied.
    manager.SetSavedGameContent(nullptr, [&applied](const std::string& data) {
      applied = data;
      return true;
    });
    manager.LoadGame();  // signs in first
    EXPECT_EQ(applied, c.expected);
    // Both copies agree again, so the next open finds no conflict.
    for (const std::string& path :
         {LocalGameService::SnapshotPath("savedata"), LocalGameService::CachedSnapshotPath("savedata")}) {
      auto j = nlohmann::json::parse(*engine::Files::ReadText(path));
      EXPECT_EQ(j["data"], c.expected) << path;
    }
  }
}

TEST_F(GameServiceTest, ACommitAddsThePlayTimeSinceTheLastOneAndADamagedCopyIsSetAside) {
  GameServiceManager& manager = Start(true);
  int made = 0;
  manager.SetSavedGameContent([&made] { return "progress " + std::to_string(++made); }, nullptr);
  Run(10);
  manager.SaveGame();
  Run(5);
  manager.SaveGame();
  auto j = nlohmann::json::parse(*engine::Files::ReadText(LocalGameService::SnapshotPath("savedata")));
  EXPECT_EQ(j["data"], "progress 2");
  EXPECT_EQ(j["description"], "savefile");
  // The first commit stores 10 seconds and the second adds the 5 since then. Adding the whole
  // session again would give 25.
  EXPECT_NEAR(j["played_seconds"].get<double>(), 15, 0.05);

  // Only the service's file is damaged. The second save also left "progress 2" in the device's
  // cached copy, which the load below falls back on.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(LocalGameService::SnapshotPath("savedata"), "{broken"));
  std::string applied;
  manager.SetSavedGameContent(nullptr, [&applied](const std::string& data) {
    applied = data;
    return true;
  });
  manager.LoadGame();
  EXPECT_EQ(applied, "progress 2");  // the device's cached copy
  EXPECT_TRUE(engine::Files::Exists(LocalGameService::SnapshotPath("savedata") + ".bad"));
}

// A service whose saved-game open reports only when the test says so.
class SlowService : public LocalGameService {
 public:
  SlowService() : LocalGameService(GameServiceConfig{}) {}
  void OpenSavedGame(const std::string& name, SavedGameConflict rule, Opened done) override {
    ++opens;
    // The arguments are captured by value, because the caller has returned by the time the test
    // runs this. The qualified call reaches the real open, where a plain one would come back to
    // this override and only queue again.
    pending = [this, name, rule, done] { LocalGameService::OpenSavedGame(name, rule, done); };
  }
  int opens = 0;
  std::function<void()> pending;
};

TEST_F(GameServiceTest, ASaveOrLoadWhileAnOpenIsInProgressIsIgnored) {
  // Built here and not through Start, which makes a plain local service, so m_local stays null in
  // this test.
  auto service = std::make_unique<SlowService>();
  SlowService* slow = service.get();
  GameServiceManager& manager = GameServiceManager::Instance();
  manager.Init(std::move(service));
  int made = 0;
  manager.SetSavedGameContent([&made] { return std::to_string(++made); }, nullptr);
  // Signs in, then asks for the open and waits. The flag stays set until the open reports, and it
  // turns away the save and the load that follow, so the service sees one open.
  manager.SaveGame();
  EXPECT_TRUE(manager.m_isCallInitSaveCloud);
  manager.SaveGame();
  manager.LoadGame();
  EXPECT_EQ(slow->opens, 1);
  slow->pending();
  EXPECT_FALSE(manager.m_isCallInitSaveCloud);
  // Content was made once, for the first save. The ignored one was not queued to run after the
  // open finished.
  EXPECT_EQ(made, 1);
  EXPECT_NE(manager.m_saveGamemeteData, 0);
  // Signing out also lets go of the opened saved game, so its handle reads 0 again.
  manager.Logout();
  EXPECT_EQ(manager.m_saveGamemeteData, 0);
}

}  // namespace
}  // namespace servicestest
