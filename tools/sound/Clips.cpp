/*
 * Builds the game's sound clips in code. Each effect function creates a Buffer of fixed length,
 * lays tones and noise bursts into it at chosen start times, and finally calls Master with the
 * shared loudness targets once all layers are in. AllClips pairs these functions with a name and a
 * description; it stores them without calling them, so no sound is made until a caller runs one.
 */
#include "Clips.h"

namespace synth {

namespace {

// Effects share one loudness; the music sits lower behind them.
constexpr double kEffectRms = -15, kEffectPeak = -1;

Buffer Button() {
  Buffer b(0.12);
  b.Add(0, Tone{1200, 700, 0.05, 0.001, 0.025, 0.02, 0.6, Wave::kSine});
  b.Add(0, Noise{0.02, 0.0005, 0.006, 0.25, 6000, 0, 1500, 3});
  // Sits 2 below the shared effect level, at -17 rather than -15.
  b.Master(kEffectRms - 2, kEffectPeak);
  return b;
}

Buffer BlockSelect() {
  Buffer b(0.16);
  b.Add(0, Tone{Note(3), Note(10), 0.07, 0.003, 0.08, 0.03, 0.5, Wave::kTriangle});
  b.Add(0.035, Tone{Note(15), 0, 0.06, 0.002, 0.05, 0.03, 0.2, Wave::kBell});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer BlockPutFail() {
  Buffer b(0.32);
  b.Add(0, Tone{Note(-12), Note(-17), 0.22, 0.004, 0.12, 0.06, 0.6, Wave::kSoftSquare, 0.4, 18});
  b.Add(0, Noise{0.05, 0.001, 0.02, 0.15, 900, 0, 0, 5});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer BlockPutMap() {
  Buffer b(0.36);
  b.Add(0, Tone{180, 110, 0.08, 0.001, 0.05, 0.03, 0.8, Wave::kSine});
  b.Add(0, Noise{0.04, 0.0005, 0.012, 0.3, 2500, 0, 200, 7});
  b.Add(0.02, Tone{Note(19), 0, 0.28, 0.002, 0.12, 0.05, 0.22, Wave::kMarimba});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer BlockReset() {
  Buffer b(0.42);
  b.Add(0, Noise{0.38, 0.08, 0, 0.5, 5000, 500, 150, 11});
  b.Add(0.02, Tone{Note(10), Note(-2), 0.3, 0.05, 0, 0.06, 0.15, Wave::kTriangle});
  b.Master(kEffectRms - 1, kEffectPeak);
  return b;
}

// The end-of-stage pops climb a pentatonic scale, one step per block.
Buffer BlockClear(int step) {
  // The step indexes this table directly and must lie between 0 and 6. AllClips passes 0 to 4,
  // which play 3, 5, 7, 10 and 12.
  const int scale[] = {3, 5, 7, 10, 12, 15, 17};
  const int n = scale[step];
  Buffer b(0.5);
  b.Add(0, Tone{Note(n), 0, 0.4, 0.002, 0.16, 0.08, 0.6, Wave::kMarimba});
  b.Add(0, Tone{Note(n + 12), 0, 0.25, 0.002, 0.07, 0.05, 0.18, Wave::kBell});
  b.Add(0, Noise{0.03, 0.0005, 0.008, 0.12, 7000, 0, 2000, static_cast<uint32_t>(20 + step)});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer ClearPopup() {
  Buffer b(1.1);
  const int notes[] = {3, 7, 10, 15};
  // The notes enter at 0, 0.09, 0.18 and 0.27. The last one gets larger values so that it rings
  // on, and the low tone added below starts together with it.
  for (int i = 0; i < 4; ++i)
    b.Add(i * 0.09,
          Tone{Note(notes[i]), 0, i == 3 ? 0.6 : 0.2, 0.003, i == 3 ? 0.35 : 0.15, 0.1, 0.45, Wave::kBell});
  b.Add(0.27, Tone{Note(-9), 0, 0.6, 0.01, 0.4, 0.1, 0.3, Wave::kTriangle});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer HintUse() {
  Buffer b(0.8);
  // Eight notes, each 2 above the one before, run from 15 to 29; the last enters at 0.315.
  for (int i = 0; i < 8; ++i)
    b.Add(i * 0.045, Tone{Note(15 + i * 2), 0, 0.2, 0.002, 0.09, 0.05, 0.25, Wave::kBell});
  b.Add(0, Tone{Note(3), Note(15), 0.4, 0.05, 0, 0.15, 0.12, Wave::kSine, 0.15, 7});
  b.Add(0, Noise{0.5, 0.1, 0.25, 0.06, 9000, 0, 4000, 31});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer HintGet() {
  Buffer b(0.7);
  b.Add(0, Tone{Note(14), 0, 0.1, 0.001, 0.08, 0.04, 0.5, Wave::kBell});
  b.Add(0.08, Tone{Note(19), 0, 0.45, 0.001, 0.25, 0.1, 0.55, Wave::kBell});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer OpenModeTheme() {
  Buffer b(1.2);
  b.Add(0, Noise{0.03, 0.0005, 0.01, 0.4, 4000, 0, 800, 41});  // the lock clicks
  b.Add(0.06, Noise{0.025, 0.0005, 0.008, 0.3, 5000, 0, 1000, 42});
  b.Add(0.1, Tone{Note(-9), Note(3), 0.35, 0.02, 0, 0.1, 0.2, Wave::kTriangle});
  // All four notes start together at 0.42, after both clicks and the start of the glide.
  for (int n : {3, 7, 10, 15}) b.Add(0.42, Tone{Note(n), 0, 0.6, 0.004, 0.35, 0.15, 0.25, Wave::kBell});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer CastDice() {
  Buffer b(1.0);
  // Rattles that slow down as the die settles.
  double t = 0, gap = 0.035;
  // Each gap is 1.13 times the one before, so hits fall at 0, 0.035, about 0.075 and so on, twelve
  // in all, the last near 0.76. The noise level drops with t but stays above 0.2 because t ends
  // below 0.85. The remainder scatters the pitch between 900 and 1299: 900, 1037, 1174, then 911.
  for (uint32_t i = 0; t < 0.85; ++i) {
    b.Add(t, Noise{0.02, 0.0005, 0.006, 0.5 - t * 0.35, 3500, 0, 600, 50 + i});
    b.Add(t, Tone{900.0 + (i * 137 % 400), 0, 0.015, 0.0005, 0.01, 0.01, 0.08, Wave::kSine});
    t += gap;
    gap *= 1.13;
  }
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

Buffer ThemeClear() {
  Buffer b(2.2);
  const int run[] = {3, 7, 10, 15, 19, 22};
  // The six notes of the run start between 0 and 0.4, so the chord at 0.52 comes in after the last
  // of them has begun.
  for (int i = 0; i < 6; ++i)
    b.Add(i * 0.08, Tone{Note(run[i]), 0, 0.25, 0.002, 0.18, 0.1, 0.35, Wave::kBell});
  for (int n : {3, 7, 10, 15})
    b.Add(0.52, Tone{Note(n), 0, 1.2, 0.02, 0.7, 0.3, 0.22, Wave::kPluck, 0.08, 5});
  b.Add(0.52, Tone{Note(-21), 0, 1.2, 0.02, 0.8, 0.3, 0.35, Wave::kTriangle});
  b.Add(0.5, Noise{1.2, 0.02, 0.5, 0.05, 10000, 0, 5000, 61});
  b.Master(kEffectRms, kEffectPeak);
  return b;
}

}  // namespace

std::vector<Clip> AllClips() {
  std::vector<Clip> clips = {
      {"button", "every button press", Button},
      {"block_select", "a block is picked up", BlockSelect},
      {"block_put_fail", "a block that does not fit slides back", BlockPutFail},
      {"block_put_map", "a block lands on the board", BlockPutMap},
      {"block_reset", "the reset button sends the blocks back", BlockReset},
  };
  // The names count from 1 and the steps from 0, so block_clear_1 plays step 0. The lambda must
  // capture i by value, since it is called after the loop has ended.
  for (int i = 0; i < 5; ++i)
    clips.push_back({"block_clear_" + std::to_string(i + 1),
                     "end-of-stage pop " + std::to_string(i + 1) + " of 5, each a step higher",
                     [i] { return BlockClear(i); }});
  clips.push_back({"clear_popup", "the stage result popup opens", ClearPopup});
  clips.push_back({"hint_use", "a hint is shown", HintUse});
  clips.push_back({"hint_get", "a popup gives hints", HintGet});
  clips.push_back({"open_mode_theme", "a mode or theme opens", OpenModeTheme});
  clips.push_back({"cast_dice", "the daily bonus die rolls", CastDice});
  clips.push_back({"theme_clear", "a theme is cleared", ThemeClear});
  // The only entry that sets the fourth field; the effects leave it at its default.
  clips.push_back({"bgm_calm", "calm background music, loops seamlessly", CalmLoop, true});
  return clips;
}

}  // namespace synth
