#pragma once
// 16-bit mono PCM WAV, with dither-free rounding and hard clipping at full scale.
#include <string>
#include <vector>

namespace synth {

void WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace synth
