/*
 * Takes the debug stage options off the command line and keeps them in one shared request, which
 * the main scene reads later and marks as used.
 */
#include "ui/DebugStage.h"

#include <cstdlib>
#include <cstring>

DebugStageRequest& PendingDebugStage() {
  static DebugStageRequest request;
  return request;
}

std::vector<char*> TakeDebugStageArgs(int argc, char** argv) {
  std::vector<char*> rest;
  DebugStageRequest& r = PendingDebugStage();
  for (int i = 0; i < argc; ++i) {
    // With fewer than three words after it, "--stage" is passed on with the rest.
    if (std::strcmp(argv[i], "--stage") == 0 && i + 3 < argc) {
      r.requested = true;
      r.mode = std::atoi(argv[i + 1]);
      r.theme = std::atoi(argv[i + 2]);
      r.stage = std::atoi(argv[i + 3]);
      i += 3;
    } else if (std::strcmp(argv[i], "--daily") == 0) {
      r.daily = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  rest.push_back(nullptr);  // argv's own terminator
  rest.pop_back();
  return rest;
}
