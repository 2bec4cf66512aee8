/*
 * Renders tones and noise sample by sample into a mono buffer and then sets its level. Both Add
 * overloads work out an envelope and a signal for each sample and hand the product to Put, which
 * sums it into the mix and either wraps or drops positions outside the buffer. Master measures the
 * mix as it stands, so it belongs after the last Add: anything added later would miss both the
 * scaling and the end fades.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kTau = 6.283185307179586;

// Partials (ratio, relative gain, relative decay speed) of the struck and plucked voices.
struct Partial {
  // damp counts in multiples of the tone's own decay speed: with a decay of 0.35 s, a partial with
  // damp 3.5 falls with a time constant of 0.1 s. It is read only for the bell, marimba and pluck
  // voices.
  double ratio, gain, damp;
};
const std::vector<Partial> kBell = {
    {1, 1, 1}, {2.0, 0.45, 1.6}, {2.76, 0.35, 2.2}, {5.4, 0.18, 3.5}, {8.93, 0.08, 5}};
const std::vector<Partial> kMarimba = {{1, 1, 1}, {3.93, 0.28, 3.5}, {9.2, 0.06, 7}};
const std::vector<Partial> kPluck = {{1, 1, 1}, {2, 0.5, 1.8}, {3, 0.3, 2.6}, {4, 0.15, 3.4}, {5, 0.08, 4.2}};
const std::vector<Partial> kSoftSquare = {{1, 1, 1}, {3, 0.3, 1}, {5, 0.14, 1}, {7, 0.06, 1}};
const std::vector<Partial> kTriangle = {{1, 1, 1}, {3, 0.111, 1}, {5, 0.04, 1}};
const std::vector<Partial> kSine = {{1, 1, 1}};

const std::vector<Partial>& PartialsOf(Wave w) {
  switch (w) {
    case Wave::kBell:
      return kBell;
    case Wave::kMarimba:
      return kMarimba;
    case Wave::kPluck:
      return kPluck;
    case Wave::kSoftSquare:
      return kSoftSquare;
    case Wave::kTriangle:
      return kTriangle;
    case Wave::kSine:
      break;
  }
  return kSine;
}

}  // namespace

// Twelve steps double the frequency: 0 gives 440 Hz, 12 gives 880 and -12 gives 220.
double Note(int n) {
  return 440.0 * std::pow(2.0, n / 12.0);
}

Buffer::Buffer(double seconds, bool loop)
    : m_samples(static_cast<size_t>(std::ceil(seconds * kRate)), 0.f), m_loop(loop) {}

void Buffer::Put(long index, double v) {
  const long n = static_cast<long>(m_samples.size());
  // % keeps the sign of a negative index, hence the second step: with n = 100, -5 becomes 95 and
  // 230 becomes 30.
  if (m_loop) index = ((index % n) + n) % n;
  if (index < 0 || index >= n) return;
  m_samples[static_cast<size_t>(index)] += static_cast<float>(v);
}

void Buffer::Add(double at, const Tone& t) {
  const auto& partials = PartialsOf(t.wave);
  const bool struck = t.wave == Wave::kBell || t.wave == Wave::kMarimba || t.wave == Wave::kPluck;
  const double total = t.dur + t.release;
  const long start = std::lround(at * kRate);
  const long count = std::lround(total * kRate);
  const double f_end = t.freq_end > 0 ? t.freq_end : t.freq;
  // Each partial keeps a running phase. Computing sin(f * time) directly would make the phase jump
  // about while a glide or vibrato changes f.
  std::vector<double> phase(partials.size(), 0.0);
  for (long i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double k = std::min(time / std::max(t.dur, 1e-6), 1.0);
    // The glide is even in pitch, not in Hz: from 440 to 880, halfway through (k = 0.5) gives
    // about 622 Hz. k stays at 1 after dur, so the release holds the end frequency.
    double f = t.freq * std::pow(f_end / t.freq, k);
    if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12 * std::sin(kTau * t.vibrato_rate * time));
    // Envelope: smooth attack, exponential decay, cosine release after dur.
    double env = time < t.attack ? 0.5 - 0.5 * std::cos(M_PI * time / t.attack) : 1.0;
    if (t.decay > 0) env *= std::exp(-std::max(0.0, time - t.attack) / t.decay);
    // With a release of 0 the loop ends before time can pass dur, so this division is not reached.
    if (time > t.dur) env *= 0.5 + 0.5 * std::cos(M_PI * std::min(1.0, (time - t.dur) / t.release));
    double v = 0;
    for (size_t p = 0; p < partials.size(); ++p) {
      const double pf = f * partials[p].ratio;
      phase[p] += kTau * pf / kRate;
      // The limit is 19845 Hz at this rate, so the bell's 8.93 partial falls silent once f passes
      // about 2222 Hz. The phase has already advanced, so a partial that glides back into the band
      // continues in step.
      if (pf > kRate * 0.45) continue;  // nothing above the band
      double g = partials[p].gain;
      // env already carries one share of the decay for the whole tone, so only the extra damp - 1
      // is applied here.
      if (struck && t.decay > 0) g *= std::exp(-time * (partials[p].damp - 1) / t.decay);
      v += g * std::sin(phase[p]);
    }
    Put(start + i, v * env * t.gain);
  }
}

void Buffer::Add(double at, const Noise& n) {
  const long start = std::lround(at * kRate);
  const long count = std::lround(n.dur * kRate);
  // The odd multiplier gives different seeds different states, and the added constant keeps seed 0
  // away from state 0, which the xorshift below could never leave.
  uint32_t state = n.seed * 2654435761u + 12345u;
  double lp = 0, hp_in = 0, hp = 0;
  const double c_end = n.cutoff_end > 0 ? n.cutoff_end : n.cutoff;
  for (long i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kRate;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = (state / 4294967295.0) * 2 - 1;
    const double cutoff = n.cutoff * std::pow(c_end / n.cutoff, time / n.dur);
    // The low-pass moves this fraction of the way towards each new noise value: about 0.35 at 3000
    // Hz. It is recomputed per sample because the cutoff may sweep.
    const double a = 1 - std::exp(-kTau * cutoff / kRate);
    lp += a * (white - lp);
    double v = lp;
    if (n.highpass > 0) {
      const double b = std::exp(-kTau * n.highpass / kRate);
      hp = b * (hp + v - hp_in);
      hp_in = v;
      v = hp;
    }
    double env = time < n.attack ? 0.5 - 0.5 * std::cos(M_PI * time / n.attack) : 1.0;
    if (n.decay > 0) env *= std::exp(-std::max(0.0, time - n.attack) / n.decay);
    // Always close smoothly over the last 5 ms.
    const double left = n.dur - time;
    if (left < 0.005) env *= left / 0.005;
    Put(start + i, v * env * n.gain);
  }
}

void Buffer::Master(double rms_db, double peak_db) {
  if (m_samples.empty()) return;
  const size_t win = kRate / 20;
  double best = 0, sum = 0;
  for (size_t i = 0; i < m_samples.size(); ++i) {
    // A running sum of squares over the last 2205 samples (50 ms): the newest square enters, the
    // one that left the window is taken off. best keeps the loudest window.
    sum += static_cast<double>(m_samples[i]) * m_samples[i];
    if (i >= win) sum -= static_cast<double>(m_samples[i - win]) * m_samples[i - win];
    best = std::max(best, sum);
  }
  // A buffer shorter than the window is averaged over its own length, otherwise a short clip would
  // measure too quiet and be scaled too high.
  const double rms = std::sqrt(best / static_cast<double>(std::min(win, m_samples.size())));
  if (rms <= 0) return;
  double gain = std::pow(10.0, rms_db / 20) / rms;
  float peak = 0;
  for (float s : m_samples) peak = std::max(peak, std::abs(s));
  const double limit = std::pow(10.0, peak_db / 20);
  // The peak limit lowers the gain of the whole buffer instead of clipping, so a clip with sharp
  // peaks ends below rms_db. peak cannot be 0 here, since silence returned above.
  gain = std::min(gain, limit / peak);
  for (float& s : m_samples) s = static_cast<float>(s * gain);
  if (!m_loop) {
    // Fade in over 88 samples (2 ms) and out over 441 (10 ms), or over the whole buffer if it is
    // shorter.
    const size_t in = std::min<size_t>(kRate / 500, m_samples.size()),
                 out = std::min<size_t>(kRate / 100, m_samples.size());
    for (size_t i = 0; i < in; ++i) m_samples[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / out;
  }
}

}  // namespace synth
