#pragma once
// A tiny additive synthesizer: tones with pitch glides and envelopes, filtered noise, mixed into a mono
// float buffer. Everything is deterministic so the clips bake identically every time.
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

enum class Wave { kSine, kTriangle, kSoftSquare, kBell, kMarimba, kPluck };

struct Tone {
  double freq = 440;      // start frequency, Hz
  double freq_end = 0;    // glide target (exponential); 0 keeps freq
  double dur = 0.2;       // seconds until the release starts
  double attack = 0.004;  // seconds
  double decay = 0.15;    // exponential decay time constant, seconds; 0 for a flat sustain
  double release = 0.02;  // fade after dur, seconds
  double gain = 0.5;
  Wave wave = Wave::kSine;
  double vibrato = 0;       // depth in semitones
  double vibrato_rate = 5;  // Hz
};

struct Noise {
  double dur = 0.2;
  double attack = 0.002;
  double decay = 0.05;
  double gain = 0.3;
  double cutoff = 3000;   // one-pole low-pass, Hz
  double cutoff_end = 0;  // sweep target; 0 keeps cutoff
  double highpass = 0;    // one-pole high-pass, Hz; 0 for none
  uint32_t seed = 1;
};

class Buffer {
 public:
  explicit Buffer(double seconds, bool loop = false);

  // A loop buffer wraps what runs past its end back to its start, so tails cross the seam seamlessly.
  void Add(double at, const Tone& t);
  void Add(double at, const Noise& n);

  // Scales so the loudest 50 ms reach rms_db (dBFS), then limits the peaks to peak_db; fades the ends
  // (not for loops) so nothing clicks.
  void Master(double rms_db, double peak_db);

  const std::vector<float>& Samples() const { return m_samples; }

 private:
  void Put(long index, double v);
  std::vector<float> m_samples;
  bool m_loop;
};

double Note(int semitones_from_a4);  // 440 * 2^(n/12)

}  // namespace synth
