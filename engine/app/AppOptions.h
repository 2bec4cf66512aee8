#pragma once
// The command line of the game. Every flag is optional; a headless script needs nothing but --script.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = false;
  int width = 0, height = 0;  // --size WxH; 0 = default (headless 720x1280, window 540x960)
  double fixed_dt = 0;        // --fixed-dt S; 0 = real frame times (headless default 1/60)
  long frames = -1;           // --frames N
  double seconds = -1;        // --seconds S
  std::string script;         // --script FILE
  std::string out_dir;        // --out DIR (screenshots and dumps of a script)
  bool has_seed = false;
  uint64_t seed = 0;                     // --seed N
  std::string data_dir;                  // --data-dir DIR
  std::vector<std::string> asset_roots;  // --assets DIR (repeatable, searched first)
  long bench_frames = 0;                 // --bench-frames N
  std::string start_scene;               // --start-scene NAME
  std::string country;                   // --country XX
  bool debug = false;                    // --debug: debug log lines on stderr
  bool palette_pages = false;            // --palette-pages: draw the 256-colour pages the browser downloads
  bool check_templates = false;          // --check-templates: build and bind every view template, then exit
  bool help = false;
};

// False with a message naming the flag when the command line is wrong.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* AppUsage();

}  // namespace engine
