// The developer entry's command-line words are taken off before the engine reads the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/DebugStage.h"

namespace {

TEST(DebugStage, TakesStageWordsAndLeavesTheRest) {
  // The request is shared by the whole process, so each test clears it first and one test's words
  // cannot show up in another.
  PendingDebugStage() = {};
  // The three numbers after --stage are mode, theme and stage, in that order. The 4 after --seed
  // must stay, although it is a number too.
  std::vector<std::string> words = {"hexfit", "--headless", "--stage", "2", "3",
                                    "10",     "--daily",    "--seed",  "4"};
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not change or go away while argv is in
  // use.
  for (auto& w : words) argv.push_back(w.data());
  const std::vector<char*> rest = TakeDebugStageArgs(int(argv.size()), argv.data());
  std::vector<std::string> kept(rest.begin(), rest.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"hexfit", "--headless", "--seed", "4"}));
  const DebugStageRequest& r = PendingDebugStage();
  EXPECT_TRUE(r.requested);
  EXPECT_EQ(r.mode, 2);
  EXPECT_EQ(r.theme, 3);
  EXPECT_EQ(r.stage, 10);
  EXPECT_TRUE(r.daily);
  PendingDebugStage() = {};
}

TEST(DebugStage, AnIncompleteStageFlagIsLeftForTheEngineToReject) {
  PendingDebugStage() = {};
  // --stage needs three numbers and gets two, so all four words stay and no request is made.
  std::vector<std::string> words = {"hexfit", "--stage", "1", "2"};
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  EXPECT_EQ(TakeDebugStageArgs(int(argv.size()), argv.data()).size(), 4u);
  EXPECT_FALSE(PendingDebugStage().requested);
}

}  // namespace
