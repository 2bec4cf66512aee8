#pragma once
// The developer entry `--stage MODE THEME STAGE [--daily]`: the app takes these words off its command
// line before the engine parses the rest, and the main scene then opens the in-game screen on that stage
// instead of staying on the title (development builds, or release builds started with --debug).
//
//   std::string error;
//   std::vector<char*> args = TakeDebugStageArgs(argc, argv, error);
//   if (!error.empty()) ...  // a bad --stage: the app says so and exits with 2
//   return engine::App::Main(int(args.size()), args.data(), std::move(config));
#include <string>
#include <vector>

struct DebugStageRequest {
  bool requested = false;
  int mode = 1, theme = 1, stage = 1;
  bool daily = false;
};

constexpr int kMaxDebugStageNumber = 999;

// Removes "--stage M T S" and "--daily" from the arguments and remembers them; the rest is returned. A
// "--stage" without three whole numbers sets `error` (naming the word it could not read) and returns
// nothing.
std::vector<char*> TakeDebugStageArgs(int argc, char** argv, std::string& error);
DebugStageRequest& PendingDebugStage();
