/*
 * Turns the command line into an AppOptions by walking the arguments once, left to right. Flags
 * without a value set a switch; the others take the next argument, and numeric ones are parsed and
 * range-checked before the result is accepted. The first mistake ends the walk with a message in
 * `error`, and the headless frame step is filled in only after the last argument.
 */
#include "engine/app/AppOptions.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

// The longest run --seconds may ask for: a day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;
// Held to the range of int so that ParseCount's cast to long keeps the value even where long has
// 32 bits.
constexpr int64_t kMaxFrames = std::numeric_limits<int>::max();

// Leaves `out` untouched on failure. The caller's min and max must fit in a long, since the cast
// does not check.
bool ParseCount(std::string_view text, int64_t min, int64_t max, long& out) {
  int64_t v = 0;
  if (!ParseWhole(text, min, max, v)) return false;
  out = long(v);
  return true;
}

}  // namespace

const char* AppUsage() {
  return "usage: hexfit [--headless] [--size WxH] [--fixed-dt S] [--frames N] [--seconds S]\n"
         "              [--script FILE] [--out DIR] [--seed N] [--data-dir DIR] [--assets DIR]\n"
         "              [--bench-frames N] [--start-scene NAME] [--country XX] [--check-templates] "
         "[--debug]\n              [--palette-pages]\n";
}

// When this returns false, `o` keeps whatever the flags before the wrong one had set. A repeated
// flag overwrites its earlier value, except --assets, which adds a root.
bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Moves `i` onto the value, so the loop's own step then passes it. The value is taken whatever
    // it looks like: "--out --debug" sets out_dir to "--debug" and leaves debug off.
    auto value = [&](const char*& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--debug") {
      o.debug = true;
    } else if (flag == "--check-templates") {
      o.check_templates = true;
    } else if (flag == "--palette-pages") {
      o.palette_pages = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--size") {
      if (!value(v)) return false;
      const std::string_view s = v;
      // Splits at the first 'x': for "720x1280" x is 3, giving "720" and "1280". Both sides must
      // parse before either reaches `o`.
      const size_t x = s.find('x');
      long w = 0, h = 0;
      if (x == std::string_view::npos || !ParseCount(s.substr(0, x), 16, 8192, w) ||
          !ParseCount(s.substr(x + 1), 16, 8192, h)) {
        error = "--size needs WxH, for example 720x1280";
        return false;
      }
      o.width = int(w);
      o.height = int(h);
    } else if (flag == "--fixed-dt") {
      if (!value(v)) return false;
      // Zero is refused separately because a fixed_dt of 0 stands for real frame times.
      if (!ParseFinite(v, 0, 1, o.fixed_dt) || o.fixed_dt <= 0) {
        error = "--fixed-dt needs seconds between 0 and 1, for example 0.0166667";
        return false;
      }
    } else if (flag == "--frames" || flag == "--bench-frames") {
      if (!value(v)) return false;
      long n = 0;
      if (!ParseCount(v, 0, kMaxFrames, n)) {
        error = std::string(flag) + " needs a count of frames from 0 to 2147483647";
        return false;
      }
      (flag == "--frames" ? o.frames : o.bench_frames) = n;
    } else if (flag == "--seconds") {
      if (!value(v)) return false;
      if (!ParseFinite(v, 0, kMaxSeconds, o.seconds)) {
        error = "--seconds needs a number of seconds from 0 to 86400";
        return false;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return false;
      int64_t seed = 0;
      if (!ParseWhole(v, 0, std::numeric_limits<int64_t>::max(), seed)) {
        error = "--seed needs a whole number from 0 to 9223372036854775807";
        return false;
      }
      o.seed = uint64_t(seed);
      // Seed 0 is a valid request, so a separate flag tells it from no seed at all.
      o.has_seed = true;
    } else if (flag == "--script") {
      if (!value(v)) return false;
      o.script = v;
    } else if (flag == "--out") {
      if (!value(v)) return false;
      o.out_dir = v;
    } else if (flag == "--data-dir") {
      if (!value(v)) return false;
      o.data_dir = v;
    } else if (flag == "--assets") {
      if (!value(v)) return false;
      o.asset_roots.emplace_back(v);
    } else if (flag == "--start-scene") {
      if (!value(v)) return false;
      o.start_scene = v;
    } else if (flag == "--country") {
      if (!value(v)) return false;
      const std::string_view c = v;
      if (c.size() != 2) {
        error = "--country needs two letters, for example KR";
        return false;
      }
      o.country = v;
    } else {
      error = "unknown flag " + std::string(flag);
      return false;
    }
  }
  // Runs after the loop so that --headless and --fixed-dt work in either order; an explicit step
  // is never 0 here and is kept.
  if (o.headless && o.fixed_dt == 0) o.fixed_dt = 1.0 / 60.0;
  return true;
}

}  // namespace engine
