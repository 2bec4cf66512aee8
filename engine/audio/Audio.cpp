#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// What opening the device said, kept until it can go to the log on the main thread.
struct OpenReport {
  bool open = false;
  std::vector<std::string> warnings;
  double milliseconds = 0;
};

struct AudioState {
  bool open = false;
  std::map<std::string, Mix_Chunk*, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
  SDL_Thread* opener = nullptr;
  OpenReport report;  // written by the opener, read after it is joined
  ~AudioState() {
    if (opener) SDL_WaitThread(opener, nullptr);  // an exit that skipped Close
  }
};

AudioState& A() {
  static AudioState a;
  return a;
}

std::optional<std::string> ClipFile(std::string_view name) {
  return Assets::Resolve(std::string("sound/") + std::string(name), {".ogg", ".wav"});
}

void ReportMissing(std::string_view name) {
  // insert().second is true for a new name alone, so repeated requests log one line.
  if (A().missing.insert(std::string(name)).second) Log::Errorf("Audio: no clip '{}'", name);
}

// Touches no engine state and writes no log line, so it may run on any thread. SDL's audio start-up only
// counts itself in, which nothing else does meanwhile (video, events and timers start before the worker).
OpenReport OpenDevice() {
  const auto start = std::chrono::steady_clock::now();
  OpenReport report;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    report.warnings.push_back(std::string("Audio: no sound device (") + SDL_GetError() + "); running silent");
  } else {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      report.warnings.push_back(std::string("Audio: cannot open the device (") + Mix_GetError() +
                                "); running silent");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(16);
      report.open = true;
    }
  }
  report.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return report;
}

void Apply(const OpenReport& report) {
  for (const auto& line : report.warnings) Log::Warning(line);
  A().open = report.open;
}

int OpenOnWorker(void*) {
  A().report = OpenDevice();
  return 0;
}

// Waits for a background open, if one is running, and takes its result.
void Join() {
  AudioState& a = A();
  if (!a.opener) return;
  SDL_WaitThread(a.opener, nullptr);
  a.opener = nullptr;
  Apply(a.report);
  Log::Debug(fmt::format("Audio: device {} off the main thread in {:.0f} ms",
                         a.report.open ? "opened" : "refused", a.report.milliseconds));
  a.report = {};
}

}  // namespace

bool Audio::Open(bool silent) {
  Join();
  AudioState& a = A();
  if (a.open) return true;
  if (silent) return false;
  Apply(OpenDevice());
  return a.open;
}

void Audio::OpenInBackground(bool silent) {
  Join();
  if (A().open || silent) return;
  // SDL's own thread: it frees SDL's per-thread state when it ends (and attaches to the JVM on Android).
  A().opener = SDL_CreateThread(OpenOnWorker, "hexfit-audio", nullptr);
  if (!A().opener) Open(false);  // no threads here
}

void Audio::Close() {
  Join();
  AudioState& a = A();
  if (!a.open) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : a.clips)
    if (chunk) Mix_FreeChunk(chunk);
  a.clips.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
}

bool Audio::Silent() {
  Join();
  return !A().open;
}

bool Audio::ClipExists(std::string_view name) {
  Join();
  if (A().clips.count(name)) return true;
  if (ClipFile(name)) return true;
  ReportMissing(name);
  return false;
}

Mix_Chunk* Audio::Clip(std::string_view name) {
  Join();
  AudioState& a = A();
  if (!a.open) return nullptr;
  auto it = a.clips.find(name);
  if (it != a.clips.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto file = ClipFile(name)) {
    chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) Log::Errorf("Audio: cannot load {}: {}", *file, Mix_GetError());
  } else {
    ReportMissing(name);
  }
  a.clips.emplace(std::string(name), chunk);  // a failure is remembered, so it is reported once
  return chunk;
}

void Audio::StopAll() {
  Join();
  if (A().open) Mix_HaltChannel(-1);
}

}  // namespace engine
