// Every test binary runs with SDL's dummy video and audio drivers unless told otherwise, so no test
// needs a display or a sound card, whether it is started by ctest or by hand.
#include <cstdlib>

namespace {
const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
