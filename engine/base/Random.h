#pragma once
// The one injectable random generator. Every draw in the game goes through it, so a seeded headless run is
// exact and repeatable, and the mapping to ranges is our own (the same on every standard library).
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // The last seed given (0 before any), so a subsystem with a stream of its own can follow `--seed`.
  static uint64_t SeedValue();
  static uint64_t NextU64();
  // Uniform integer in [min, max) (max exclusive); min when max <= min.
  static int Range(int min, int max);
  // Uniform float in [min, max] (both inclusive).
  static float Range(float min, float max);
  static float Value();  // [0, 1]
};

}  // namespace engine
