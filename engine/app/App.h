#pragma once
// The app: SDL start-up, the window (or the offscreen frame of a headless run), the frame loop and the
// app-level notifications. The game registers its scenes in a setup callback and subscribes to:
//   App::PauseEvent()          true when the app goes to the background, false when it comes back
//   App::QuitRequestedEvent()  the player closed the window (or the system asks); CancelQuit() inside a
//                              listener keeps the app running
//   App::QuitEvent()           the app is ending (after this, preferences are flushed and SDL closes)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/base/Event.h"

namespace engine {

// Counting of heap allocations, provided by the executable (a replaceable global operator new).
struct AllocationCounter {
  void (*enable)(bool on) = nullptr;
  uint64_t (*count)() = nullptr;
};

class App {
 public:
  struct Config {
    std::string start_scene = "Main";
    std::function<void()> register_scenes;  // registers every scene (and game components) by name
    AllocationCounter allocations;
    // Asset roots searched after the --assets ones (the baked folder, then the source assets).
    std::vector<std::string> default_asset_roots;
    // A diagnostic run that only reads the data folder: nothing there is created, replaced or removed.
    bool read_only_data = false;
  };
  // Parses the command line, starts everything, runs the loop and returns the exit code.
  static int Main(int argc, char** argv, Config config);

  static bool Headless();
  static const AppOptions& Options();
  // The developer entries (developer keys, --stage): in a build configured with HEXFIT_DEVELOPER_ENTRIES,
  // otherwise only in a run started with --debug.
  static bool DeveloperEntries();
  static EventBool& PauseEvent();
  static EventVoid& QuitRequestedEvent();
  static EventVoid& QuitEvent();
  static void CancelQuit();
  // Ends the app at the end of the current frame.
  static void Quit();
  // While set, Quit() is logged and ignored: a random-input run keeps playing past the game's own quit.
  static void SetQuitIgnored(bool ignored);
  // As if the player closed the window: asks QuitRequestedEvent's listeners first.
  static void RequestQuit();
  static bool Paused();
  // Frames per second the loop aims at (60 unless changed; headless runs follow --fixed-dt instead).
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  // A frame runs as soon as the engine clock reaches `seconds_since_start` (a timed wait that should end on
  // time, not up to a frame later): the loop's frame-rate sleep ends then. One moment at a time; a later
  // call replaces it.
  static void WakeAt(double seconds_since_start);
  // Sends the app to the background (true) or brings it back (false), as the platform does.
  static void SetPaused(bool paused);
};

}  // namespace engine
