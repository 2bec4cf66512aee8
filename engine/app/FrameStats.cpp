/*
 * Collects per-frame timings, allocation counts and drawn flags, and condenses them into a
 * one-line report. Add appends to four parallel vectors, so one index means the same frame in
 * each. The statistics are recomputed from the samples on every call and give 0 when there are
 * none.
 */
#include "engine/app/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Within this capacity Add does not touch the heap, so recording a frame adds no allocations of
// its own.
void FrameStats::Reserve(size_t frames) {
  m_ms.reserve(frames);
  m_cpu_ms.reserve(frames);
  m_allocations.reserve(frames);
  m_drawn.reserve(frames);
}

void FrameStats::Add(double frame_ms, uint64_t allocations, double cpu_ms, bool drawn) {
  m_ms.push_back(frame_ms);
  m_cpu_ms.push_back(cpu_ms);
  m_allocations.push_back(allocations);
  // Stored as 1 or 0 so that DrawnCount can simply sum them.
  m_drawn.push_back(drawn ? 1 : 0);
}

double FrameStats::MeanCpu() const {
  if (m_cpu_ms.empty()) return 0;
  double sum = 0;
  for (double v : m_cpu_ms) sum += v;
  return sum / double(m_cpu_ms.size());
}

size_t FrameStats::DrawnCount() const {
  size_t n = 0;
  for (uint8_t d : m_drawn) n += d;
  return n;
}

double FrameStats::Mean() const {
  if (m_ms.empty()) return 0;
  double sum = 0;
  for (double v : m_ms) sum += v;
  return sum / double(m_ms.size());
}

// Nearest rank: returns a real sample, without interpolation. With 10 samples, p 0.5 gives rank 5
// (index 4) and p 0.99 rounds 9.9 up to rank 10, the maximum. It sorts a copy, so m_ms stays in
// frame order.
double FrameStats::Percentile(double p) const {
  if (m_ms.empty()) return 0;
  std::vector<double> sorted = m_ms;
  std::sort(sorted.begin(), sorted.end());
  const size_t rank = size_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(sorted.size())));
  return sorted[rank == 0 ? 0 : rank - 1];
}

double FrameStats::Max() const {
  return m_ms.empty() ? 0 : *std::max_element(m_ms.begin(), m_ms.end());
}

double FrameStats::MeanAllocations() const {
  if (m_allocations.empty()) return 0;
  double sum = 0;
  for (auto v : m_allocations) sum += double(v);
  return sum / double(m_allocations.size());
}

uint64_t FrameStats::MaxAllocations() const {
  return m_allocations.empty() ? 0 : *std::max_element(m_allocations.begin(), m_allocations.end());
}

std::string FrameStats::Report(const std::string& label) const {
  uint64_t total = 0, frames_with = 0;
  for (auto v : m_allocations) {
    total += v;
    frames_with += v > 0;
  }
  return fmt::format(
      "bench{}: {} frames ({} drawn); ms/frame through the present mean {:.3f} median {:.3f} p99 {:.3f} "
      "max {:.3f}; process cpu ms/frame mean {:.3f}; allocations/frame mean {:.2f} max {} (total {}, in {} "
      "frames)",
      label.empty() ? "" : " " + label, m_ms.size(), DrawnCount(), Mean(), Percentile(0.5), Percentile(0.99),
      Max(), MeanCpu(), MeanAllocations(), MaxAllocations(), total, frames_with);
}

}  // namespace engine
