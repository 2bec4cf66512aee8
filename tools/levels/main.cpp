// hexfit-levels: makes and checks the game's stage tables.
//   generate [--seed N] [--out DIR] [--text-ids FILE] [--quiet]   write every table
//   verify [DIR]                                       check every table; non-zero exit on a failure
//   stats [DIR]                                        difficulty per theme and character per mode
//   show MODE THEME STAGE [--dir DIR]                  draw a stage and its solution
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Report.h"
#include "tools/levels/Verify.h"

namespace {

// Returns the exit code so that callers can simply return the call: 2 stands for a bad command
// line, apart from the 1 that main uses for failed work.
int Usage() {
  std::fprintf(stderr,
               "usage: hexfit-levels generate [--seed N] [--out DIR] [--text-ids FILE] [--quiet]\n"
               "       hexfit-levels verify [DIR]\n"
               "       hexfit-levels stats [DIR]\n"
               "       hexfit-levels show MODE THEME STAGE [--dir DIR]\n"
               "DIR defaults to assets/Tables.\n");
  return 2;
}

// Accepts the text only if it is a number to its very end, so "12x" fails at the x. The empty text
// is refused first, because strtoll would stop at its terminator and it would pass as 0. Values
// too large are clamped by strtoll, not rejected, and out is written even on failure, so callers
// test the result and the range.
bool ParseInt(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args[0];
  const std::string default_dir = "assets/Tables";

  if (command == "generate") {
    GenerateOptions options;
    // All options are read before anything is generated, so a mistake in the last one leaves the
    // tables untouched. An option that takes a value moves i past it; if the value is missing or
    // unusable, as in "--seed -1", the argument falls through to the usage text.
    for (size_t i = 1; i < args.size(); ++i) {
      long long value = 0;
      if (args[i] == "--seed" && i + 1 < args.size() && ParseInt(args[i + 1], value) && value >= 0) {
        options.seed = static_cast<uint64_t>(value);
        ++i;
      } else if (args[i] == "--out" && i + 1 < args.size()) {
        options.out_dir = args[++i];
      } else if (args[i] == "--quiet") {
        options.quiet = true;
      } else if (args[i] == "--text-ids" && i + 1 < args.size()) {
        options.text_ids_file = args[++i];
      } else {
        return Usage();
      }
    }
    std::string error;
    if (!GenerateContent(options, &error)) {
      std::fprintf(stderr, "generate failed: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (command == "verify") {
    if (args.size() > 2) return Usage();
    VerifyReport report = VerifyTables(args.size() == 2 ? args[1] : default_dir);
    for (const auto& line : report.lines) std::printf("%s\n", line.c_str());
    if (report.table_failures > 0) std::printf("%d failures in the other tables\n", report.table_failures);
    std::printf("%d stages verified, %d failed\n", report.stages_verified, report.stages_failed);
    // Both kinds of failure count, so a script can rely on the exit code without reading the
    // output.
    return report.ok() ? 0 : 1;
  }
  if (command == "stats") {
    if (args.size() > 2) return Usage();
    return PrintStats(args.size() == 2 ? args[1] : default_dir);
  }
  if (command == "show") {
    // The argument count is settled before args[1] to args[3] are read, and --dir is accepted only
    // after the three numbers.
    if (args.size() != 4 && !(args.size() == 6 && args[4] == "--dir")) return Usage();
    long long mode = 0, theme = 0, stage = 0;
    // The ranges are tested on the long long values, so the casts to int below cannot lose
    // anything. They match the limits that VerifyTables applies to modes, themes and stages.
    if (!ParseInt(args[1], mode) || !ParseInt(args[2], theme) || !ParseInt(args[3], stage) || mode < 1 ||
        mode > 3 || theme < 1 || theme > 99 || stage < 1 || stage > 9999)
      return Usage();
    return ShowStage(args.size() == 6 ? args[5] : default_dir, static_cast<int>(mode),
                     static_cast<int>(theme), static_cast<int>(stage));
  }
  return Usage();
}
