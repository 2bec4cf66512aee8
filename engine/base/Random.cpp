/*
 * Forwards the static draw functions to one shared RandomStream, so each draw advances the
 * sequence for all callers. Before Seed is called the stream runs on its own default seed, while
 * SeedValue reports 0.
 */
#include "engine/base/Random.h"

#include "engine/base/RandomStream.h"

namespace engine {
namespace {

RandomStream& Gen() {
  static RandomStream stream;
  return stream;
}
uint64_t& LastSeed() {
  static uint64_t seed = 0;
  return seed;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  LastSeed() = seed;
  Gen().Seed(seed);
}

uint64_t Random::SeedValue() {
  return LastSeed();
}

uint64_t Random::NextU64() {
  return Gen().NextU64();
}

int Random::Range(int min, int max) {
  return Gen().Range(min, max);
}

float Random::Value() {
  return Gen().Value();
}

float Random::Range(float min, float max) {
  return Gen().Range(min, max);
}

}  // namespace engine
