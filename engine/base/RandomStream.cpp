/*
 * Expands a 64-bit seed into four state words and steps them once per draw; the integer and float
 * ranges are mapped from those draws, so the call order decides the results.
 */
#include "engine/base/RandomStream.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
  uint64_t x = seed;
  // SplitMix advances x on each call, so even seed 0 cannot leave the state all zero, from which
  // the generator would never escape.
  for (auto& v : m_s) v = SplitMix(x);
}

uint64_t RandomStream::NextU64() {
  const uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
  const uint64_t t = m_s[1] << 17;
  m_s[2] ^= m_s[0];
  m_s[3] ^= m_s[1];
  m_s[1] ^= m_s[2];
  m_s[0] ^= m_s[3];
  m_s[2] ^= t;
  m_s[3] = Rotl(m_s[3], 45);
  return result;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because max - min can overflow int; the span still fits 32 bits, so the product
  // below fits 64.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Multiply-shift mapping of the top 32 bits; the bias is far below anything a game can notice.
  const uint64_t r = (NextU64() >> 32) * span >> 32;
  return int(int64_t(min) + int64_t(r));
}

float RandomStream::Value() {
  // Keeps 24 bits, which a float holds exactly; the largest, 16777215, divides to exactly 1.
  return float(NextU64() >> 40) / float((1u << 24) - 1);
}

float RandomStream::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace engine
