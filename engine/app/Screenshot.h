#pragma once
// Writes what the renderer drew this frame (read back before it is presented) to a PNG file.
#include <string>

struct SDL_Renderer;

namespace engine {

// Creates missing folders; false with the reason in `error`.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace engine
