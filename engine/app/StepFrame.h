#pragma once
// One frame of the app loop, the same for the game, the tests and the benchmarks: the last frame's
// presses are cleared, `feed` puts in this frame's input (the device's events, a script line, a test's
// taps) and says whether the frame goes on (false: the app is in the background and nothing moves); then
// the clock advances by dt (plus real time the step left out) and every scene updates.
//
//   engine::StepFrame(1.0 / 60);                                        // a quiet frame
//   engine::StepFrame(kStep, [] { engine::Input::KeyDown("Escape"); return true; });
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class Feed>
bool StepFrame(double dt, Feed&& feed, double real_beyond_step = 0) {
  Input::BeginFrame();
  if (!feed()) return false;
  Time::BeginFrame(dt);
  Time::AdvanceRealtime(real_beyond_step);
  SceneManager::Frame(float(dt));
  return true;
}

inline void StepFrame(double dt) {
  StepFrame(dt, [] { return true; });
}

}  // namespace engine
