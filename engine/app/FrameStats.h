#pragma once
// Per-frame figures of a --bench-frames run: the frame's time through the present, the process CPU time
// it took (all threads, waits excluded), heap allocations, and whether it was drawn.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  void Reserve(size_t frames);
  void Add(double frame_ms, uint64_t allocations, double cpu_ms = 0, bool drawn = true);
  size_t Count() const { return m_ms.size(); }
  // "bench: 600 frames; cpu ms/frame mean 1.20 median 1.10 p99 2.30 max 3.00; allocations/frame ..."
  std::string Report(const std::string& label = "") const;
  double Mean() const;
  double Percentile(double p) const;  // 0..1, nearest rank
  double Max() const;
  double MeanCpu() const;
  size_t DrawnCount() const;
  double MeanAllocations() const;
  uint64_t MaxAllocations() const;

 private:
  std::vector<double> m_ms;
  std::vector<double> m_cpu_ms;
  std::vector<uint64_t> m_allocations;
  std::vector<uint8_t> m_drawn;
};

}  // namespace engine
