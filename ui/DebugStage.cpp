/*
 * Separates developer options from the command line: their values go into one process-wide
 * request, and the other arguments return to the caller in their original order.
 */
#include "ui/DebugStage.h"

#include <cstdint>
#include <string_view>

#include "engine/base/Numbers.h"

DebugStageRequest& PendingDebugStage() {
  static DebugStageRequest request;
  return request;
}

std::vector<char*> TakeDebugStageArgs(int argc, char** argv, std::string& error) {
  std::vector<char*> rest;
  DebugStageRequest& r = PendingDebugStage();
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    if (arg == "--stage") {
      int* const slots[] = {&r.mode, &r.theme, &r.stage};
      for (int k = 0; k < 3; ++k) {
        int64_t value = 0;
        // Running out of arguments gives null here, which fails like a malformed number but gets
        // its own error text.
        const char* word = i + 1 + k < argc ? argv[i + 1 + k] : nullptr;
        if (!word || !engine::ParseWhole(word, 1, kMaxDebugStageNumber, value)) {
          error = "--stage needs MODE THEME STAGE, three whole numbers from 1 to " +
                  std::to_string(kMaxDebugStageNumber) + ", for example --stage 1 3 10; " +
                  (word ? "got '" + std::string(word) + "'" : std::string("the command line ended"));
          return {};
        }
        *slots[k] = int(value);
      }
      // Set only once all three numbers have parsed.
      r.requested = true;
      // Skips the numbers: with --stage at i = 1, i becomes 4 and the loop continues at 5.
      i += 3;
    } else if (arg == "--daily") {
      r.daily = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  rest.push_back(nullptr);  // argv's own terminator
  rest.pop_back();
  return rest;
}
