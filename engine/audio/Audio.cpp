/*
 * Keeps one process-wide device state and a cache of decoded sound clips, created on first use.
 * Open brings up SDL audio and then the mixer; until it succeeds, Clip returns null and StopAll
 * does nothing. Clip fills the cache on demand, and Close frees what it holds before shutting the
 * mixer down.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct AudioState {
  bool open = false;
  // The map owns its chunks until Close. A null value marks a clip that could not be found or
  // loaded.
  std::map<std::string, Mix_Chunk*, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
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

}  // namespace

bool Audio::Open(bool silent) {
  AudioState& a = A();
  // An open device wins over `silent`: a second Open(true) still returns true.
  if (a.open) return true;
  if (silent) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); running silent");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("Audio: cannot open the device (") + Mix_GetError() + "); running silent");
    // Undoes the subsystem start, since Close returns early while `open` is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  a.open = true;
  return true;
}

void Audio::Close() {
  AudioState& a = A();
  if (!a.open) return;
  // Playback stops first, so no channel is still reading a chunk when it is freed.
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
  return !A().open;
}

bool Audio::ClipExists(std::string_view name) {
  if (A().clips.count(name)) return true;
  if (ClipFile(name)) return true;
  ReportMissing(name);
  return false;
}

Mix_Chunk* Audio::Clip(std::string_view name) {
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
  if (A().open) Mix_HaltChannel(-1);
}

}  // namespace engine
