#pragma once
// Every sound of the game, by clip name, and the calm background loop.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Clip {
  std::string name;     // file name without extension
  std::string purpose;  // for the clip list
  std::function<Buffer()> make;
  bool music = false;  // encoded at a lower bitrate
};

std::vector<Clip> AllClips();
Buffer CalmLoop();  // Music.cpp

}  // namespace synth
