// The developer entry's command-line words are taken off before the engine reads the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/DebugStage.h"

namespace {

// Checks how the stage words are parsed and taken off a command line, with the result left in the
// shared PendingDebugStage request. Take builds the argv array the parser expects; its pointers
// lead into Take's own copy of the words, so the kept ones become strings before it returns. The
// tests reset the request before and after use, so no state passes between them.
std::vector<std::string> Take(std::vector<std::string> words, std::string& error) {
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  const std::vector<char*> rest = TakeDebugStageArgs(int(argv.size()), argv.data(), error);
  return {rest.begin(), rest.end()};
}

TEST(DebugStage, TakesStageWordsAndLeavesTheRest) {
  PendingDebugStage() = {};
  std::string error;
  const auto kept =
      Take({"hexfit", "--headless", "--stage", "2", "3", "10", "--daily", "--seed", "4"}, error);
  EXPECT_EQ(error, "");
  // --stage consumes the three words after it and --daily just itself; the rest keep their order.
  EXPECT_EQ(kept, (std::vector<std::string>{"hexfit", "--headless", "--seed", "4"}));
  const DebugStageRequest& r = PendingDebugStage();
  EXPECT_TRUE(r.requested);
  EXPECT_EQ(r.mode, 2);
  EXPECT_EQ(r.theme, 3);
  EXPECT_EQ(r.stage, 10);
  EXPECT_TRUE(r.daily);
  PendingDebugStage() = {};
}

// Every number is read whole, or the run stops with an error that names the word.
TEST(DebugStage, ABadStageWordIsAnErrorThatNamesIt) {
  // Covers a non-number, a missing word, trailing letters, values below 1, a leading space and a
  // number too large for a 32-bit int.
  const struct {
    std::vector<std::string> words;
    const char* named;
  } cases[] = {
      {{"hexfit", "--stage", "1", "x", "3"}, "got 'x'"},
      {{"hexfit", "--stage", "1", "2"}, "the command line ended"},
      {{"hexfit", "--stage", "1", "2", "3x"}, "got '3x'"},
      {{"hexfit", "--stage", "0", "2", "3"}, "got '0'"},
      {{"hexfit", "--stage", "1", "-2", "3"}, "got '-2'"},
      {{"hexfit", "--stage", "1", " 2", "3"}, "got ' 2'"},
      {{"hexfit", "--stage", "1", "2", "99999999999"}, "got '99999999999'"},
  };
  for (const auto& c : cases) {
    PendingDebugStage() = {};
    std::string error;
    // On an error nothing is kept, not even the program name.
    EXPECT_TRUE(Take(c.words, error).empty());
    EXPECT_NE(error.find("--stage needs MODE THEME STAGE"), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_FALSE(PendingDebugStage().requested);
  }
  PendingDebugStage() = {};
}

}  // namespace
