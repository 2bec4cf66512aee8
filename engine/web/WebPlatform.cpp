// The browser build's platform glue (compiled only for Emscripten):
// - the data folder lives on IndexedDB: the page's pre-run script (storage.pre.js) mounts it and restores
//   it before main starts; here every successful save write schedules a sync back to IndexedDB;
// - the browser's back gesture arrives as the device back key;
// - two read-only entry points for the page's console and the browser test: an automation state value and
//   where a node is on the screen.
#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <fmt/format.h>

#include <string>

#include "engine/automation/Automation.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace {

// Where the pre-run script mounted IndexedDB (SDL keeps every app's preference path below it).
constexpr const char kPersistentRoot[] = "/libsdl/";

bool Persistent(const std::string& path) {
  return path.compare(0, sizeof(kPersistentRoot) - 1, kPersistentRoot) == 0;
}

void PushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

}  // namespace

extern "C" {

// Called by the page once the runtime is up, before main.
EMSCRIPTEN_KEEPALIVE void hexfit_web_start() {
  engine::Files::SetAfterWriteHook([](const std::string& path) {
    if (Persistent(path))
      EM_ASM({
        if (Module.hexfitPersist) Module.hexfitPersist();
      });
  });
}

// The browser's back gesture: the device back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void hexfit_web_back() {
  engine::Log::Info("Web: back gesture -> back key");
  PushKey(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
  PushKey(SDL_KEYUP, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
}

// An automation state value ("demo.clicks"...), or "" when none has that name. The text stays valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* hexfit_web_state(const char* name) {
  static std::string value;
  value = engine::Automation::State(name).value_or("");
  return value.c_str();
}

// The screen position (in canvas pixels, y down) of a node's world position, by path ("Canvas/Button"),
// as "x,y"; "" when there is no such node. The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* hexfit_web_node_point(const char* path) {
  static std::string value;
  value.clear();
  if (engine::Node* node = engine::Automation::FindNode(path)) {
    const engine::Vec2 p = engine::Canvas::WorldToScreen(node->WorldPosition());
    value = fmt::format("{:.1f},{:.1f}", p.x, p.y);
  }
  return value.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
