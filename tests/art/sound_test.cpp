// The baked sounds: every clip the sound manager plays exists, decodes, and is short and quiet enough.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ArtFiles.h"

namespace {

using art_test::kBaked;

TEST(Sounds, EveryClipIsListedAndDecodes) {
  // No sound card on the test machines: the dummy driver still decodes and mixes.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  const auto clips = art_test::ReadJson(kBaked + "/sound/sounds.json").at("clips");
  std::set<std::string> names;
  for (const auto& c : clips) names.insert(c.get<std::string>());
  for (const char* need : {"button", "block_select", "block_put_fail", "block_put_map", "block_reset",
                           "block_clear_1", "block_clear_2", "block_clear_3", "clear_popup", "hint_use",
                           "hint_get", "open_mode_theme", "cast_dice", "theme_clear", "bgm_calm"})
    EXPECT_TRUE(names.count(need)) << need;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  const double bytes_per_second = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Mix_Chunk* chunk = Mix_LoadWAV((kBaked + "/sound/" + name + ".ogg").c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const double seconds = chunk->alen / bytes_per_second;
    if (name == "bgm_calm") {
      EXPECT_GT(seconds, 15);
    } else {
      EXPECT_GT(seconds, 0.05);
      EXPECT_LT(seconds, 3.0);  // effects stay short
    }
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_Quit();
}

}  // namespace
