/*
 * Writes a buffer of float samples as a WAV file: a fixed header with the sizes computed up front,
 * then each sample as a 16-bit integer.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {

namespace {

// Shifting out the low byte first gives the little-endian order WAV needs on any host.
void Put32(std::ofstream& f, uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::ofstream f(path, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data header, then the samples.
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, static_cast<uint32_t>(rate));
  Put32(f, static_cast<uint32_t>(rate * 2));
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  for (float s : samples) {
    // Clamping comes before the cast, so 1.5 becomes 32767 instead of wrapping to a negative
    // value.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
    Put16(f, static_cast<uint16_t>(v));
  }
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
