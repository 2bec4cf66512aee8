#pragma once
// When the next frame of a loop that no display refresh paces is due. Frames keep to a steady grid at the
// target rate, as they do when presenting waits for the refresh: a frame that runs long is followed at
// once by the next, and the one after that is back on the grid. A frame that starts early (woken by an
// event) or more than one frame late starts the grid again from itself, so frames never come in a rush
// to catch up after a stall.
namespace engine {

class FramePacer {
 public:
  // A frame starts at `now` (seconds, any steady clock); `period` is one frame at the target rate.
  void FrameStarted(double now, double period);
  // Seconds from `now` until the next frame is due (zero or less: it is due already).
  double WaitFrom(double now) const { return m_next - now; }

 private:
  double m_next = 0;
  bool m_started = false;
};

}  // namespace engine
