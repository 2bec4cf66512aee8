/*
 * Swaps the root list for a single empty root on Android and hands Assets two callbacks built on
 * SDL's file calls, one to test for a file and one to read it whole; other platforms get a stub
 * that changes nothing.
 */
#include "engine/device/PackagedAssets.h"

#if defined(__ANDROID__)
#include <SDL.h>

#include <optional>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#endif

namespace engine {

#if defined(__ANDROID__)
namespace {

// SDL opens a relative path from the APK's assets folder.
std::optional<std::string> ReadPacked(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string out;
  const Sint64 size = SDL_RWsize(rw);
  // An empty file, an unknown size (negative) or a short read gives an empty string; nullopt means
  // only that the open failed.
  if (size > 0) {
    out.resize(size_t(size));
    if (SDL_RWread(rw, out.data(), 1, out.size()) != out.size()) out.clear();
  }
  SDL_RWclose(rw);
  return out;
}

}  // namespace

bool UsePackagedAssets(std::vector<std::string>& roots) {
  roots = {""};
  Assets::Package package;
  package.holds = [](const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
  };
  package.read = ReadPacked;
  Assets::SetPackage(std::move(package));
  Log::Info("App: assets from the APK");
  return true;
}

#else

bool UsePackagedAssets(std::vector<std::string>&) {
  return false;
}

#endif

}  // namespace engine
