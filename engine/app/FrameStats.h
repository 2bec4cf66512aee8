#pragma once
// Per-frame figures of a --bench-frames run: CPU time and heap allocations.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  void Reserve(size_t frames);
  void Add(double cpu_ms, uint64_t allocations);
  size_t Count() const { return m_ms.size(); }
  // "600 frames: cpu ms mean 1.20 median 1.10 p99 2.30 max 3.00; allocations/frame mean 0.00 max 0 ..."
  std::string Report() const;
  double Mean() const;
  double Percentile(double p) const;  // 0..1, nearest rank
  double Max() const;
  double MeanAllocations() const;
  uint64_t MaxAllocations() const;

 private:
  std::vector<double> m_ms;
  std::vector<uint64_t> m_allocations;
};

}  // namespace engine
