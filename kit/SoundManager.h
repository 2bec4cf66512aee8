#pragma once
// The game's audio sources: the music (it plays for as long as the app runs; the music setting only mutes
// it), the button press, one source per effect and a row of block-clear sounds played one after another
// at the end of a stage. Effect and button sounds check the effect setting on every call.
//
// The sources are scene data: BuildMainScene puts the manager on a node whose children carry the
// AudioSources, and Bind() takes them by name. Header-only for the same reason as ImageNumber (the audio
// source lives in the SDL half of the engine).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneSingleton.h"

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
  int Bind() {
    engine::Node* n = node();
    int found = 0;
    auto take = [&](engine::AudioSource*& field, const char* name) {
      engine::Node* child = n->Find(name);
      field = child ? child->GetComponent<engine::AudioSource>() : nullptr;
      found += field != nullptr;
    };
    take(source_bgm, "BGM");
    take(m_source_button, "Button");
    take(m_source_block_select, "BlockSelect");
    take(m_source_block_put_failed, "BlockPutFail");
    take(m_source_block_put_map, "BlockPutMap");
    take(m_source_block_reset, "BlockReset");
    take(m_source_popup_clear, "ClearPopup");
    take(m_source_hint_use, "HintUse");
    take(m_source_hint_get, "HintGet");
    take(m_source_open_mode_theme, "OpenModeTheme");
    take(m_source_cast_dice, "CastDice");
    take(m_source_theme_clear, "ThemeClear");
    m_array_source_clear_effect_block.clear();
    if (engine::Node* row = n->Find("ClearEffect"))
      for (int i = 0; i < row->ChildCount(); ++i)
        if (auto* s = row->Child(i)->GetComponent<engine::AudioSource>())
          m_array_source_clear_effect_block.push_back(s);
    return found;
  }

  // Follows the music setting from now on.
  void Init() {
    if (m_subscribed) return;
    m_subscribed = true;
    DataManager::Instance().m_event_change_sound_onoff.AddListener(this, &SoundManager::BGMOnOff);
    BGMOnOff();
  }

  // Mutes or unmutes the music; it is never stopped or restarted here.
  void BGMOnOff() {
    if (source_bgm) source_bgm->SetMute(!DataManager::Instance().isBGM_ON);
  }

  // Every button plays the same sound, whatever the kind.
  void PlayUISound(SOUND_UI_TYPE /*type*/) {
    if (DataManager::Instance().isSFX_ON) Play(m_source_button);
  }

  void PlayEffectSound(SOUND_EFFECT_TYPE type) {
    if (!DataManager::Instance().isSFX_ON) return;
    switch (type) {
      case SOUND_EFFECT_TYPE::BLOCK_SELECT:
        Play(m_source_block_select);
        break;
      case SOUND_EFFECT_TYPE::BLOCK_PUT_FAIL:
        Play(m_source_block_put_failed);
        break;
      case SOUND_EFFECT_TYPE::BLOCK_PUT_MAP:
        Play(m_source_block_put_map);
        break;
      case SOUND_EFFECT_TYPE::BLOCK_RESET:
        Play(m_source_block_reset);
        break;
      case SOUND_EFFECT_TYPE::BLOCK_CLEAR_EFFECT:
        PlayClearEffect();
        break;
      case SOUND_EFFECT_TYPE::CLEAR_POPUP:
        Play(m_source_popup_clear);
        break;
      case SOUND_EFFECT_TYPE::HINT_USE:
        Play(m_source_hint_use);
        break;
      case SOUND_EFFECT_TYPE::HINT_GET:
        Play(m_source_hint_get);
        break;
      case SOUND_EFFECT_TYPE::OPEN_MODE_THEME:
        Play(m_source_open_mode_theme);
        break;
      case SOUND_EFFECT_TYPE::CAST_DICE:
        Play(m_source_cast_dice);
        break;
      case SOUND_EFFECT_TYPE::THEME_CLEAR:
        Play(m_source_theme_clear);
        break;
    }
  }

 protected:
  void Start() override { Init(); }
  void OnDestroy() override {
    if (m_subscribed && DataManager::HasInstance())
      DataManager::Instance().m_event_change_sound_onoff.RemoveListener(this, &SoundManager::BGMOnOff);
    m_subscribed = false;
  }

 private:
  static void Play(engine::AudioSource* source) {
    if (source) source->Play();
  }
  // The next entry of the row, wrapping after the last; an index set out of range starts over at 0.
  void PlayClearEffect() {
    const int count = int(m_array_source_clear_effect_block.size());
    if (count == 0) return;
    if (m_block_clear_effect_index < 0 || m_block_clear_effect_index >= count) m_block_clear_effect_index = 0;
    Play(m_array_source_clear_effect_block[size_t(m_block_clear_effect_index)]);
    m_block_clear_effect_index =
        m_block_clear_effect_index + 1 > count - 1 ? 0 : m_block_clear_effect_index + 1;
  }

  bool m_subscribed = false;
};
