// The calm background loop: four seventh chords over soft pads, a plucked bass and a slow marimba
// arpeggio, 80 beats a minute, eight bars. Tails that run past the end wrap to the start, so it loops
// without a seam.
#include "Clips.h"

namespace synth {

Buffer CalmLoop() {
  constexpr double kBeat = 60.0 / 80;
  constexpr int kBars = 8;
  Buffer b(kBars * 4 * kBeat, true);
  // Semitones from A4: Cmaj7, Am7, Fmaj7, G6, two bars each.
  const int chords[4][4] = {{-9, -5, -2, 2}, {-12, -9, -5, -2}, {-16, -12, -9, -5}, {-14, -10, -7, -5}};
  const int roots[4] = {-33, -36, -40, -38};
  const int arp[8] = {0, 2, 1, 3, 2, 1, 3, 2};
  for (int c = 0; c < 4; ++c) {
    const double at = c * 8 * kBeat;
    for (int n : chords[c]) {
      b.Add(at, Tone{Note(n), 0, 8 * kBeat - 0.4, 0.9, 0, 1.2, 0.05, Wave::kTriangle, 0.05, 4.5});
      b.Add(at, Tone{Note(n + 12), 0, 8 * kBeat - 0.4, 1.2, 0, 1.2, 0.012, Wave::kSine, 0.08, 3.7});
    }
    for (int beat = 0; beat < 8; beat += 2)
      b.Add(at + beat * kBeat, Tone{Note(roots[c]), 0, 1.2, 0.01, 0.6, 0.3, 0.16, Wave::kPluck});
    for (int e = 0; e < 16; ++e) {
      if (e % 8 == 7) continue;  // a breath at the end of each bar
      const int n = chords[c][arp[e % 8]] + 12;
      const double accent = (e % 4 == 0) ? 1.0 : 0.7;
      b.Add(at + e * kBeat / 2, Tone{Note(n), 0, 0.6, 0.004, 0.35, 0.2, 0.09 * accent, Wave::kMarimba});
    }
  }
  // A four-note bell phrase in the second half answers the arpeggio.
  const int phrase[4] = {14, 10, 7, 12};
  for (int i = 0; i < 4; ++i)
    b.Add((16 + i * 4) * kBeat, Tone{Note(phrase[i]), 0, 1.5, 0.003, 0.6, 0.4, 0.05, Wave::kBell});
  b.Master(-21, -4);
  return b;
}

}  // namespace synth
