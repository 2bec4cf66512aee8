#include "engine/app/AppOptions.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

bool ParseLong(const char* text, long& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end) return false;
  out = v;
  return true;
}

bool ParseDouble(const char* text, double& out) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (!*text || *end) return false;
  out = v;
  return true;
}

}  // namespace

const char* AppUsage() {
  return "usage: hexfit [--headless] [--size WxH] [--fixed-dt S] [--frames N] [--seconds S]\n"
         "              [--script FILE] [--out DIR] [--seed N] [--data-dir DIR] [--assets DIR]\n"
         "              [--bench-frames N] [--start-scene NAME] [--country XX] [--check-templates] "
         "[--debug]\n";
}

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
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
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--size") {
      if (!value(v)) return false;
      const std::string_view s = v;
      const size_t x = s.find('x');
      long w = 0, h = 0;
      if (x == std::string_view::npos || !ParseLong(std::string(s.substr(0, x)).c_str(), w) ||
          !ParseLong(std::string(s.substr(x + 1)).c_str(), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
        error = "--size needs WxH, for example 720x1280";
        return false;
      }
      o.width = int(w);
      o.height = int(h);
    } else if (flag == "--fixed-dt") {
      if (!value(v)) return false;
      if (!ParseDouble(v, o.fixed_dt) || o.fixed_dt <= 0 || o.fixed_dt > 1) {
        error = "--fixed-dt needs seconds between 0 and 1, for example 0.0166667";
        return false;
      }
    } else if (flag == "--frames" || flag == "--bench-frames") {
      if (!value(v)) return false;
      long n = 0;
      if (!ParseLong(v, n) || n < 0) {
        error = std::string(flag) + " needs a count of frames";
        return false;
      }
      (flag == "--frames" ? o.frames : o.bench_frames) = n;
    } else if (flag == "--seconds") {
      if (!value(v)) return false;
      if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
        error = "--seconds needs a number of seconds";
        return false;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return false;
      char* end = nullptr;
      o.seed = std::strtoull(v, &end, 10);
      if (!*v || *end) {
        error = "--seed needs a whole number";
        return false;
      }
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
  if (o.headless && o.fixed_dt == 0) o.fixed_dt = 1.0 / 60.0;
  return true;
}

}  // namespace engine
