#pragma once
// The game's audio sources: the music (it plays for as long as the app runs; the music setting only mutes
// it), the button press, one source per effect and a row of block-clear sounds played one after another
// at the end of a stage. Effect and button sounds check the effect setting on every call.
//
// The sources are scene data: BuildMainScene puts the manager on a node whose children carry the
// AudioSources, and Bind() takes them by name.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/base/Connection.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class AudioSource;
}

class SoundManager : public SceneSingleton<SoundManager> {
 public:
  // Declared with the shared enumerations so stage play can name them (core/Enums.h).
  using SOUND_EFFECT_TYPE = ::SOUND_EFFECT_TYPE;
  using SOUND_UI_TYPE = ::SOUND_UI_TYPE;
  enum class SOUND_BGM_TYPE { BGM = 0, RESULT = 1 };

  engine::AudioSource* source_bgm = nullptr;
  engine::AudioSource* m_source_button = nullptr;
  engine::AudioSource* m_source_block_select = nullptr;
  engine::AudioSource* m_source_block_put_failed = nullptr;
  engine::AudioSource* m_source_block_put_map = nullptr;
  engine::AudioSource* m_source_block_reset = nullptr;
  engine::AudioSource* m_source_popup_clear = nullptr;
  engine::AudioSource* m_source_hint_use = nullptr;
  engine::AudioSource* m_source_hint_get = nullptr;
  engine::AudioSource* m_source_open_mode_theme = nullptr;
  engine::AudioSource* m_source_cast_dice = nullptr;
  engine::AudioSource* m_source_theme_clear = nullptr;
  std::vector<engine::AudioSource*> m_array_source_clear_effect_block;

  int m_block_clear_effect_index = 0;  // the next entry of the row to play

  // Takes the sources from the children of the manager's node: "BGM", "Button", "BlockSelect",
  // "BlockPutFail", "BlockPutMap", "BlockReset", "ClearPopup", "HintUse", "HintGet", "OpenModeTheme",
  // "CastDice", "ThemeClear", and every AudioSource below "ClearEffect" in child order. Missing sources
  // stay unset and simply play nothing. Returns how many of the single sources were found.
  int Bind();

  // Follows the music setting from now on.
  void Init();

  // Mutes or unmutes the music; it is never stopped or restarted here.
  void BGMOnOff();

  // Every button plays the same sound, whatever the kind.
  void PlayUISound(SOUND_UI_TYPE type);

  void PlayEffectSound(SOUND_EFFECT_TYPE type);

 protected:
  void Start() override { Init(); }
  void OnDestroy() override;

 private:
  static void Play(engine::AudioSource* source);
  // The next entry of the row, wrapping after the last; an index set out of range starts over at 0.
  void PlayClearEffect();

  bool m_subscribed = false;
  std::vector<engine::Connection> m_links;  // the sound switch and the states scripts read
};
