/*
 * Copies the renderer's output into a 32-bit surface, encodes it as PNG, and hands back SDL's
 * message when a step after the size check fails.
 */
#include "engine/app/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Files.h"

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = "no frame to read";
    return false;
  }
  const size_t slash = path.rfind('/');
  // Nothing to create for a bare file name, or for "/shot.png", whose slash at index 0 is the
  // root.
  if (slash != std::string::npos && slash > 0) Files::MakeDirectories(path.substr(0, slash));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
