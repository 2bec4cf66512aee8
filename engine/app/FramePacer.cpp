/*
 * Moves the due time on by one period, from the grid or from now.
 */
#include "engine/app/FramePacer.h"

namespace engine {

void FramePacer::FrameStarted(double now, double period) {
  const bool on_grid = m_started && now >= m_next && now - m_next < period;
  m_next = (on_grid ? m_next : now) + period;
  m_started = true;
}

}  // namespace engine
