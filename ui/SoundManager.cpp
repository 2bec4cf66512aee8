/*
 * Plays the game's music and effects through audio sources found below its own node. Bind collects
 * the sources, Init ties the music's mute to the sound setting and publishes two states for
 * scripted runs, and the play methods test the effect setting on each call. They all end in Play,
 * which ignores a missing source. The connections live in m_links until OnDestroy drops them.
 */
#include "ui/SoundManager.h"

#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/Automation.h"
#include "engine/scene/Node.h"

// With a complete scene the result is 12; the block-clear row is not counted. A source that is not
// found sets its field to null, so binding again leaves no stale pointer from an earlier call.
int SoundManager::Bind() {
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
  // Emptied first, so a second Bind does not list the sources twice. Children without an
  // AudioSource are skipped, so an index here counts sources, not children.
  m_array_source_clear_effect_block.clear();
  if (engine::Node* row = n->Find("ClearEffect"))
    for (int i = 0; i < row->ChildCount(); ++i)
      if (auto* s = row->Child(i)->GetComponent<engine::AudioSource>())
        m_array_source_clear_effect_block.push_back(s);
  return found;
}

void SoundManager::Init() {
  // Start calls Init too, so an earlier call by hand must not lead to a second set of connections.
  if (m_subscribed) return;
  m_subscribed = true;
  m_links.push_back(
      DataManager::Instance().m_event_change_sound_onoff.Connect(this, &SoundManager::BGMOnOff));
  // The event reports only later changes, so the current setting is applied once here.
  BGMOnOff();
  // What the player hears of the music, and whether effects sound, for scripted runs.
  m_links.push_back(engine::Automation::RegisterState("sound.bgm", [this] {
    if (!source_bgm) return std::string("-");
    // Mute is tested first: muted music that is still running reads as "muted", not "playing".
    return std::string(source_bgm->mute() ? "muted" : source_bgm->isPlaying() ? "playing" : "stopped");
  }));
  m_links.push_back(engine::Automation::RegisterState(
      "sound.sfx", [] { return std::string(DataManager::Instance().isSFX_ON ? "on" : "off"); }));
}

void SoundManager::BGMOnOff() {
  if (source_bgm) source_bgm->SetMute(!DataManager::Instance().isBGM_ON);
}

void SoundManager::PlayUISound(SOUND_UI_TYPE /*type*/) {
  if (DataManager::Instance().isSFX_ON) Play(m_source_button);
}

void SoundManager::PlayEffectSound(SOUND_EFFECT_TYPE type) {
  // Leaving here also keeps the block-clear row where it is, so its sequence does not advance
  // while effects are off.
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

// The callbacks hold this object, so they must be disconnected before it goes. Resetting the flag
// lets Init subscribe again.
void SoundManager::OnDestroy() {
  m_links.clear();
  m_subscribed = false;
}

void SoundManager::Play(engine::AudioSource* source) {
  if (source) source->Play();
}

void SoundManager::PlayClearEffect() {
  const int count = int(m_array_source_clear_effect_block.size());
  if (count == 0) return;
  // The index is public and Bind can make the row shorter, so it is checked before use.
  if (m_block_clear_effect_index < 0 || m_block_clear_effect_index >= count) m_block_clear_effect_index = 0;
  Play(m_array_source_clear_effect_block[size_t(m_block_clear_effect_index)]);
  // With three sources the index runs 0, 1, 2 and then back to 0, since 2 + 1 is greater than 3 -
  // 1.
  m_block_clear_effect_index =
      m_block_clear_effect_index + 1 > count - 1 ? 0 : m_block_clear_effect_index + 1;
}
