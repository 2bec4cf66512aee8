#pragma once
// The developer entry `--stage MODE THEME STAGE [--daily]`: the app takes these words off its command
// line before the engine parses the rest, and the main scene then opens the in-game screen on that stage
// instead of staying on the title (development builds, or release builds started with --debug).
//
//   std::vector<char*> args = TakeDebugStageArgs(argc, argv);
//   return engine::App::Main(int(args.size()), args.data(), std::move(config));
#include <vector>

struct DebugStageRequest {
  bool requested = false;
  int mode = 1, theme = 1, stage = 1;
  bool daily = false;
};

// Removes "--stage M T S" and "--daily" from the arguments and remembers them; the rest is returned.
std::vector<char*> TakeDebugStageArgs(int argc, char** argv);
DebugStageRequest& PendingDebugStage();
