/*
 * Keeps the clock as plain counters that move only when the app loop or a test calls in.
 */
#include "engine/base/Time.h"

namespace engine {
namespace {
double g_now = 0.0;
float g_dt = 0.0f;
uint64_t g_frames = 0;
}  // namespace

double Time::SecondsSinceStart() {
  return g_now;
}
float Time::DeltaTime() {
  return g_dt;
}
uint64_t Time::FrameCount() {
  return g_frames;
}

void Time::BeginFrame(double dt) {
  // A negative step counts as zero, so time never runs backwards here, though the frame is still
  // counted.
  if (dt < 0) dt = 0;
  g_now += dt;
  g_dt = float(dt);
  ++g_frames;
}

void Time::AdvanceRealtime(double seconds) {
  if (seconds > 0) g_now += seconds;
}

void Time::Reset() {
  g_now = 0.0;
  g_dt = 0.0f;
  g_frames = 0;
}

}  // namespace engine
