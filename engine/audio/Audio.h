#pragma once
// The sound device and the clip cache. Clips live at "<asset root>/sound/<name>.ogg" (or .wav). Headless
// runs (and machines without a sound device) are silent: nothing is opened, plays are only logged.
#include <string_view>

struct Mix_Chunk;

namespace engine {

class Audio {
 public:
  // Opens the device unless `silent`; falls back to silent (logged) when the device will not open.
  static bool Open(bool silent);
  // The same, on a worker thread: a sound driver can take a tenth of a second to open (or to fail), and the
  // first frame should not wait for it. Every other call here waits for the open first, and its log lines
  // are written then, on the calling thread. Where there are no threads (the browser) it opens at once.
  static void OpenInBackground(bool silent);
  static void Close();
  static bool Silent();
  // The clip (cached); nullptr when silent or missing (a missing clip is logged once).
  static Mix_Chunk* Clip(std::string_view name);
  static bool ClipExists(std::string_view name);
  // Every channel stops (scene changes keep playing; this is for quit and tests).
  static void StopAll();
};

}  // namespace engine
