// Asset paths without extensions map onto files across the roots, first root first, never outside them.
#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"

namespace {

TEST(Assets, PathsMapToFilesAcrossRootsInOrder) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  const std::string base = "/tmp/hexfit-assets-test-" + std::to_string(::getpid());
  const std::string baked = base + "/baked", source = base + "/source";
  ASSERT_TRUE(engine::Files::MakeDirectories(baked + "/Tables"));
  ASSERT_TRUE(engine::Files::MakeDirectories(source + "/Tables"));
  // Both roots hold the same asset with different text, so the text read back tells which root
  // answered.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(baked + "/Tables/info.json", "baked"));
  ASSERT_TRUE(engine::Files::WriteTextAtomic(source + "/Tables/info.json", "source"));
  // Found only in the second root and under another extension, so the lookup has to go through
  // both.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(source + "/Tables/theme.txt", "text"));
  ASSERT_TRUE(engine::Files::WriteTextAtomic(source + "/Tables/Korea term.json", "spaced"));
  engine::Assets::SetRoots({baked, source});

  EXPECT_EQ(engine::Assets::Resolve("Tables/info", {".json"}), baked + "/Tables/info.json");
  EXPECT_EQ(engine::Assets::LoadText("Tables/info"), "baked");
  EXPECT_EQ(engine::Assets::LoadText("Tables/theme"), "text");
  EXPECT_EQ(engine::Assets::LoadText("Tables/Korea term"), "spaced");
  EXPECT_EQ(engine::Assets::LoadText("Tables/missing"), std::nullopt);
  EXPECT_EQ(engine::Assets::LoadText("Tables"), std::nullopt);  // a folder is no asset
  // Nothing outside the roots.
  EXPECT_EQ(engine::Assets::LoadText("../source/Tables/info"), std::nullopt);
  // The file exists at both of these places, so an empty result means the path was refused, not
  // that nothing was there.
  EXPECT_EQ(engine::Assets::LoadText(source + "/Tables/info"), std::nullopt);
  std::system(("rm -rf " + base).c_str());
}

}  // namespace
