#include "engine/base/Random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same everywhere.
struct State {
  uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

State& Gen() {
  static State state = [] {
    State st{};
    uint64_t x = 0x4865786669740001ull;
    for (auto& v : st.s) v = SplitMix(x);
    return st;
  }();
  return state;
}

inline uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& v : Gen().s) v = SplitMix(x);
}

uint64_t Random::NextU64() {
  auto& s = Gen().s;
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Multiply-shift mapping of the top 32 bits; the bias is far below anything a game can notice.
  const uint64_t r = (NextU64() >> 32) * span >> 32;
  return int(int64_t(min) + int64_t(r));
}

float Random::Value() {
  return float(NextU64() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace engine
