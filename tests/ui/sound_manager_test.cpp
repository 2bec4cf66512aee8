// Sound manager: the block-clear row, the effect and music settings, button sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "ui/SoundManager.h"

namespace {

// Builds a small scene with a few audio sources by hand and checks which of them the sound manager
// plays under the current settings. SetUp creates the sources as named children, binds the manager
// to them and runs one frame so that its Start applies the music setting. Nothing is listened to:
// the cases read the "Audio: play" lines in the engine log through Played, which also empties the
// log. The settings live in the shared DataManager, and the manager reads or follows them there.
class SoundManagerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::SceneManager::Register("Sound", [](engine::Scene&) {});
    engine::SceneManager::Load("Sound");
    engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Sound");
    // The child's name is what ties a source to the manager, while the clip name is what later
    // shows up in the log. The children must exist before Bind looks for them.
    auto add = [](engine::Node* parent, const char* name, const char* clip, bool loop = false) {
      auto* s = parent->CreateChild(name)->AddComponent<engine::AudioSource>();
      s->clip = clip;
      s->loop = loop;
      return s;
    };
    add(n, "BGM", "music", true);
    add(n, "Button", "button");
    add(n, "BlockPutMap", "put_map");
    add(n, "ClearPopup", "clear_popup");
    engine::Node* row = n->CreateChild("ClearEffect");
    // The order in which the row's children are created is the order in which the clear effects
    // play.
    for (const char* clip : {"clear_a", "clear_b", "clear_c"}) add(row, clip, clip);
    sound = n->AddComponent<SoundManager>();
    EXPECT_EQ(sound->Bind(), 4);
    Step();  // Start: follows the music setting
    engine::Log::ClearHistory();
  }
  // The clips played since the last call, in order.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    // The prefix "Audio: play " is 12 characters long, so substr(12) leaves the bare clip name.
    // Other log lines are skipped.
    for (const std::string& line : engine::Log::History())
      if (line.rfind("Audio: play ", 0) == 0) out.push_back(line.substr(12));
    engine::Log::ClearHistory();
    return out;
  }
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, ClearEffectsPlayInRowOrderAndWrap) {
  sound->m_block_clear_effect_index = 0;
  for (int i = 0; i < 8; ++i) sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::BLOCK_CLEAR_EFFECT);
  EXPECT_EQ(Played(), (std::vector<std::string>{"clear_a", "clear_b", "clear_c", "clear_a", "clear_b",
                                                "clear_c", "clear_a", "clear_b"}));
  // The index names the next entry to play: eight plays over a row of three end at 8 mod 3 = 2.
  EXPECT_EQ(sound->m_block_clear_effect_index, 2);
  // An index set beyond the row starts over at its first entry.
  sound->m_block_clear_effect_index = 7;
  // The index is not wrapped by remainder: 7 mod 3 would be 1 and play clear_b, but the row
  // restarts at clear_a.
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::BLOCK_CLEAR_EFFECT);
  EXPECT_EQ(Played(), std::vector<std::string>{"clear_a"});
}

TEST_F(SoundManagerTest, EffectsOffPlayNothingAndKeepTheIndex) {
  DataManager::Instance().isSFX_ON = false;
  sound->m_block_clear_effect_index = 1;
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::BLOCK_CLEAR_EFFECT);
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::BLOCK_PUT_MAP);
  sound->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  EXPECT_TRUE(Played().empty());
  // A muted effect does not use up its turn in the row, so the sequence goes on at entry 1 once
  // effects are back.
  EXPECT_EQ(sound->m_block_clear_effect_index, 1);
  DataManager::Instance().isSFX_ON = true;  // read on every call
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::BLOCK_PUT_MAP);
  EXPECT_EQ(Played(), std::vector<std::string>{"put_map"});
}

TEST_F(SoundManagerTest, EveryEffectPlaysItsSourceAndUnsetOnesPlayNothing) {
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::CLEAR_POPUP);
  sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);  // no source in this scene
  // A value without a source behind it is ignored in the same way, so a single clip is heard from
  // the three calls.
  sound->PlayEffectSound(static_cast<SoundManager::SOUND_EFFECT_TYPE>(11));
  EXPECT_EQ(Played(), std::vector<std::string>{"clear_popup"});
}

TEST_F(SoundManagerTest, OkAndCancelPlayTheSameButtonSound) {
  sound->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  sound->PlayUISound(SoundManager::SOUND_UI_TYPE::CANCEL);
  // NONE is not silent: it plays the button sound like the other two.
  sound->PlayUISound(SoundManager::SOUND_UI_TYPE::NONE);
  EXPECT_EQ(Played(), (std::vector<std::string>{"button", "button", "button"}));
}

TEST_F(SoundManagerTest, MusicSettingMutesWithoutRestarting) {
  sound->source_bgm->Play();
  // Play has just written its own line. Clearing it means that a restart caused by the setting
  // would show up in the last check.
  engine::Log::ClearHistory();
  EXPECT_FALSE(sound->source_bgm->mute());
  DataManager::Instance().SetBGMActive(false);  // fires the sound setting event
  EXPECT_TRUE(sound->source_bgm->mute());
  DataManager::Instance().SetBGMActive(true);
  EXPECT_FALSE(sound->source_bgm->mute());
  EXPECT_TRUE(Played().empty());  // only the mute flag changed
}

TEST_F(SoundManagerTest, MusicFollowsTheSettingFromTheStart) {
  // The field is set directly, so no setting event is fired. The new manager can learn of it only
  // by reading the setting when it starts.
  DataManager::Instance().isBGM_ON = false;
  engine::Node* n = engine::SceneManager::Active()->root()->CreateChild("Other");
  auto* bgm = n->CreateChild("BGM")->AddComponent<engine::AudioSource>();
  auto* other = n->AddComponent<SoundManager>();
  other->Bind();
  Step();
  EXPECT_TRUE(bgm->mute());
}

}  // namespace
