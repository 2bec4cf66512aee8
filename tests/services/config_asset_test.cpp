// The game-service and ads settings: a missing asset keeps the defaults and says what the run does
// instead; command-line overrides apply on top, and one not understood is named and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "services/AdsConfig.h"
#include "services/GameService.h"

namespace {

// Starts each test with an asset root that does not exist, so a Load finds no file unless the test
// sets a root of its own.
class ConfigAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    engine::Assets::SetRoots({"/nonexistent-hexfit-assets"});
  }
  void TearDown() override {
    // The overrides live outside the fixture, so without these calls they would still apply to the
    // next test in the same process.
    ClearAdsSimulationOverrides();
    ClearGameServiceOverrides();
  }
};

TEST_F(ConfigAssetTest, MissingAssetKeepsDefaultsAndOverridesStillApply) {
  AddGameServiceOverride("sign_in=fail");
  // Added after the valid override on purpose: the value that is not understood must leave the
  // earlier "fail" in force.
  AddGameServiceOverride("sign_in=maybe");
  const GameServiceConfig game = GameServiceConfig::Load();
  EXPECT_EQ(game.service, "local");
  EXPECT_FALSE(game.sign_in_succeeds);
  EXPECT_TRUE(
      engine::Log::Seen("GameService: Config/GameService missing; the local service with its defaults"));
  EXPECT_TRUE(engine::Log::Seen("GameService: override 'sign_in=maybe' not understood, ignored"));

  AddAdsSimulationOverride("network=none");
  AddAdsSimulationOverride("no_equals_sign");
  const AdsConfig ads = AdsConfig::Load();
  // The next test shows "simulated" as the default, so "none" here can only come from the
  // override.
  EXPECT_EQ(ads.network, "none");
  EXPECT_TRUE(ads.banners.empty());
  EXPECT_TRUE(engine::Log::Seen("AdsConfig: Config/AdsConfig missing; no ads this run"));
  EXPECT_TRUE(engine::Log::Seen("AdsConfig: override 'no_equals_sign' not understood, ignored"));
}

TEST_F(ConfigAssetTest, UnreadableAssetKeepsDefaultsAndSaysWhy) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hexfit-config-asset-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "Config");
  // Both texts are JSON cut off in the middle. Each stream is a temporary that closes at the end
  // of its statement, so the files are complete on disk before Load reads them.
  std::ofstream(root / "Config/GameService.json") << "{\"service\": ";
  std::ofstream(root / "Config/AdsConfig.json") << "[1, 2";
  engine::Assets::SetRoots({root.string()});
  EXPECT_EQ(GameServiceConfig::Load().service, "local");
  EXPECT_EQ(AdsConfig::Load().network, "simulated");
  // The message is checked in two halves, because the reason between the parentheses is left open.
  EXPECT_TRUE(engine::Log::Seen("GameService: Config/GameService unreadable ("));
  EXPECT_TRUE(engine::Log::Seen("); the local service with its defaults"));
  EXPECT_TRUE(engine::Log::Seen("AdsConfig: Config/AdsConfig unreadable ("));
  EXPECT_TRUE(engine::Log::Seen("); no ads this run"));
  std::filesystem::remove_all(root);
}

}  // namespace
