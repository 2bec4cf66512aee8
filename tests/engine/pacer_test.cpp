#include <gtest/gtest.h>

#include <vector>

#include "engine/app/FramePacer.h"

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs frames that each take the given time, sleeping as the pacer says, and gives their start times.
std::vector<double> FrameStarts(const std::vector<double>& frame_lengths) {
  engine::FramePacer pacer;
  std::vector<double> starts;
  double now = 0;
  for (double length : frame_lengths) {
    starts.push_back(now);
    pacer.FrameStarted(now, kPeriod);
    now += length;
    const double wait = pacer.WaitFrom(now);
    if (wait > 0) now += wait;
  }
  return starts;
}

TEST(FramePacer, FramesKeepToTheGridOfTheTargetRate) {
  struct Case {
    const char* what;
    std::vector<double> lengths;
    std::vector<double> starts;
  };
  const double p = kPeriod;
  const Case cases[] = {
      {"short frames come one period apart", {0.002, 0.002, 0.002}, {0, p, 2 * p}},
      // The first frame of a window (its first upload and present) runs long: the next one starts at
      // once and the one after is where it would have been.
      {"a long frame does not push the grid back", {0.021, 0.001, 0.001, 0.001}, {0, 0.021, 2 * p, 3 * p}},
      {"two long frames in a row", {0.020, 0.020, 0.001}, {0, 0.020, 0.040}},
      // A stall (a slow disk, the window dragged) is not made up with frames in a rush.
      {"a stall starts the grid again", {0.100, 0.001, 0.001}, {0, 0.100, 0.100 + p}},
  };
  for (const Case& c : cases) {
    const std::vector<double> starts = FrameStarts(c.lengths);
    ASSERT_EQ(starts.size(), c.starts.size()) << c.what;
    for (size_t i = 0; i < starts.size(); ++i)
      EXPECT_NEAR(starts[i], c.starts[i], 1e-9) << c.what << ", frame " << i;
  }
}

TEST(FramePacer, AFrameWokenEarlyByAnEventStartsTheGridFromItself) {
  engine::FramePacer pacer;
  pacer.FrameStarted(0, kPeriod);
  pacer.FrameStarted(0.005, kPeriod);  // a touch came before the frame was due
  EXPECT_NEAR(pacer.WaitFrom(0.006), 0.005 + kPeriod - 0.006, 1e-12);
}

}  // namespace
