#pragma once
// One stream of xoshiro256** numbers seeded through splitmix64: small, fast and the same on every standard
// library. `Random` is the game's shared stream; a subsystem that must not shift the game's draws (the
// simulated ad network) keeps a stream of its own, seeded from the game's seed.
#include <cstdint>

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0x4865786669740001ull) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform integer in [min, max) (max exclusive); min when max <= min.
  int Range(int min, int max);
  // Uniform float in [min, max] (both inclusive).
  float Range(float min, float max);
  float Value();  // [0, 1]

 private:
  uint64_t m_s[4] = {};
};

}  // namespace engine
