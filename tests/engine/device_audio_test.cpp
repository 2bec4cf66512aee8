// Device services that must refuse bad input, and audio sources on SDL's dummy sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace {

// Feeds locale names through LANG and expects the region in capitals, whether joined by an
// underscore or a hyphen and with or without an encoding suffix.
TEST(Device, CountryComesFromTheLocaleUnlessOverridden) {
  struct Case {
    const char* lang;
    const char* country;
  } cases[] = {{"ko_KR.UTF-8", "KR"}, {"de_DE", "DE"}, {"pt-br", "BR"}, {"zh_Hans_CN", ""}, {"C", ""}};
  const char* saved_all = std::getenv("LC_ALL");
  // Changing the environment may invalidate the pointer from getenv, so the text is copied first;
  // afterwards the pointer serves only to tell whether the variable was set.
  const std::string keep_all = saved_all ? saved_all : "";
  // LC_ALL and LC_MESSAGES take precedence over LANG and would hide the values set in the loop.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const auto& c : cases) {
    setenv("LANG", c.lang, 1);
    const std::string got = engine::Device::Country();
    // With no country in the variable the answer falls to SDL's locales, which depend on the machine.
    if (*c.country) {
      EXPECT_EQ(got, c.country) << c.lang;
    }
  }
  engine::Device::SetCountryOverride("kr");
  EXPECT_EQ(engine::Device::Country(), "KR");
  engine::Device::SetCountryOverride("");
  if (saved_all) setenv("LC_ALL", keep_all.c_str(), 1);
}

TEST(Device, OnlyWebAndStoreAddressesAreOpened) {
  std::vector<std::string> opened;
  // The hook stands in for the system's opener, so the test starts no browser and sees exactly
  // which addresses got through.
  engine::Device::SetOpenUrlHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // Covers foreign schemes, an address with no host, and web addresses containing a space, a quote
  // or a line break.
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "https://example.com/a b",
        "https://example.com/\"\n", "ftp://example.com", "intent://x"}) {
    EXPECT_FALSE(engine::Device::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(engine::Log::Seen("Device: refused to open 'file:///etc/passwd'"));
  EXPECT_TRUE(opened.empty());
  for (const char* url : {"https://example.com/privacy", "http://example.com", "market://details?id=com.x.y"})
    EXPECT_TRUE(engine::Device::OpenUrl(url)) << url;
  EXPECT_EQ(opened.size(), 3u);
  engine::Device::SetOpenUrlHook(nullptr);
}

// Writes a short silent WAV, so a clip exists without any art.
void WriteWav(const std::string& path, int samples) {
  std::string data;
  // Copies the number's bytes as they lie in memory, which matches WAV's little-endian fields on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
  data += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus 2 bytes per
  // sample.
  u32(36 + uint32_t(samples) * 2);
  data += "WAVEfmt ";
  // A 16-byte format block: PCM, one channel, 22050 samples a second, 44100 bytes a second (22050
  // * 2), 2 bytes per frame, 16 bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  data += "data";
  u32(uint32_t(samples) * 2);
  data.append(size_t(samples) * 2, '\0');
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, data));
}

TEST(AudioSource, PlaysRestartsStopsAndMissingClipsAreReportedOnce) {
  const std::string root = "/tmp/hexfit-audio-test-" + std::to_string(::getpid());
  ASSERT_TRUE(engine::Files::MakeDirectories(root + "/sound"));
  // 22050 * 5 samples at 22050 a second last five seconds.
  WriteWav(root + "/sound/beep.wav", 22050 * 5);  // long enough to be still playing when checked
  engine::Assets::SetRoots({root});
  engine::Log::ClearHistory();
  ASSERT_TRUE(engine::Audio::Open(false)) << "SDL_AUDIODRIVER=dummy gives a device";

  engine::SceneManager::Register("A", [](engine::Scene&) {});
  engine::SceneManager::Load("A");
  engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Sound");
  auto* source = n->AddComponent<engine::AudioSource>();
  source->clip = "beep";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Play();  // a restart, not a second voice
  EXPECT_TRUE(source->isPlaying());
  // Muting silences the source but does not end playback.
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->clip = "missing";
  source->Play();
  // The second attempt fails too, but must not log the same missing clip again.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(engine::Log::CountSeen("Audio: no clip 'missing'"), 1);

  // A playing source stops with its node.
  source->clip = "beep";
  source->Play();
  // No frame runs between this and the check, so the stop has to happen inside SetActive.
  n->SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  // The scene and its source go while the sound device is still open.
  engine::SceneManager::Shutdown();
  engine::Audio::Close();
  std::system(("rm -rf " + root).c_str());
}

// The app opens the device on a worker thread; the first use of the sound waits for it, and what the open
// said reaches the log then, on the main thread.
TEST(Audio, OpenedInTheBackgroundIsReadyAtFirstUseOrRunsSilent) {
  const std::string root = "/tmp/hexfit-audio-bg-test-" + std::to_string(::getpid());
  ASSERT_TRUE(engine::Files::MakeDirectories(root + "/sound"));
  WriteWav(root + "/sound/beep.wav", 22050 * 5);
  engine::Assets::SetRoots({root});
  struct Case {
    const char* driver;
    bool opens;
  } cases[] = {{"dummy", true}, {"no-such-driver", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    engine::Log::ClearHistory();
    engine::Audio::OpenInBackground(false);
    EXPECT_FALSE(engine::Log::Seen("Audio:")) << "nothing is logged from the worker";

    engine::SceneManager::Register("A", [](engine::Scene&) {});
    engine::SceneManager::Load("A");
    auto* source =
        engine::SceneManager::Active()->root()->CreateChild("Sound")->AddComponent<engine::AudioSource>();
    source->clip = "beep";
    source->Play();  // the first use
    EXPECT_EQ(engine::Audio::Silent(), !c.opens);
    EXPECT_EQ(engine::Audio::Clip("beep") != nullptr, c.opens);
    EXPECT_EQ(source->isPlaying(), c.opens) << "a one-shot plays on a device and ends at once without one";
    EXPECT_EQ(engine::Log::CountSeen("running silent"), c.opens ? 0 : 1);
    // Without a device a looping clip still counts as playing, so the music switch behaves the same.
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    engine::SceneManager::Shutdown();
    engine::Audio::Close();
    EXPECT_TRUE(engine::Audio::Silent());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::system(("rm -rf " + root).c_str());
}

}  // namespace
