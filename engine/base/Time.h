#pragma once
// The engine clock. The app loop advances it once per frame (by the measured frame time, or by the fixed
// step of a headless run); nothing else in the game reads the system clock for pacing or timing.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds since the app started; keeps running while the app is in the background.
  static double SecondsSinceStart();
  // Duration of the current frame in seconds.
  static float DeltaTime();
  static uint64_t FrameCount();

  // Called by the app loop at the start of each frame.
  static void BeginFrame(double dt);
  // Real time that passed outside frames (the app in the background, a clamped long frame): the real-time
  // count moves on, the frame time does not.
  static void AdvanceRealtime(double seconds);
  // Tests start over from zero.
  static void Reset();
};

}  // namespace engine
