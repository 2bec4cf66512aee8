/*
 * Holds the player's counters and settings in memory and keeps them in step with the preference
 * store. A change goes through a setter that updates the member and writes the preference, in most
 * cases raising an event too. Start-up takes the same route: Init fills the language list, then
 * LoadData feeds the stored values through those setters, so listeners already subscribed hear
 * them as ordinary changes. The list has to come first, because SetLanguage accepts only languages
 * found in it.
 */
#include "data/DataManager.h"

#include <algorithm>

#include "core/Limits.h"
#include "data/TranslateManager.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"

DataManager::DataManager() {
  DataNode::Init(*this);  // the nodes exist from the first access on; the loading step's Init is a no-op
}

DataManager::~DataManager() = default;

void DataManager::ListDataNodes(DataNode::List& list) {
  list.Add(achievement);
  list.Add(ads);
  list.Add(daily);
  list.Add(stage);
  list.Add(uidata);
}

// Takes the total as given, negative or not; the limits are applied by the callers AddStarCount
// and StoredCount. The event goes out before the preference is written.
void DataManager::SetStarCount(int count) {
  m_star_count = count;
  m_event_star_count.Invoke(m_star_count);
  engine::Prefs::SetInt(KEY_GET_STAR_COUNT, m_star_count);
}

void DataManager::SetHintCount(int count) {
  m_hint_count = count;
  m_event_hint_count.Invoke(m_hint_count);
  engine::Prefs::SetInt(KEY_GET_HINT_COUNT, m_hint_count);
}

void DataManager::AddStarCount(int delta) {
  // With 3 stars and a delta of -5 the total is -2, so the error is logged and 0 is set.
  int total = m_star_count + delta;
  if (total < 0) {
    // Every spender checks the balance first; a negative total would be a bug, never a debt.
    engine::Log::Errorf("Star count would fall below zero ({} {:+}); kept at 0", m_star_count, delta);
    total = 0;
  }
  SetStarCount(total);
}

void DataManager::AddHintCount(int delta) {
  int total = m_hint_count + delta;
  if (total < 0) {
    engine::Log::Errorf("Hint count would fall below zero ({} {:+}); kept at 0", m_hint_count, delta);
    total = 0;
  }
  SetHintCount(total);
}

// Raises the event even when the state stays the same. The state is not stored, so a new run
// begins at START_EFFECT.
void DataManager::SetGameState(GAME_STATE state) {
  m_game_state = state;
  m_event_change_game_state.Invoke();
}

void DataManager::Init() {
  // ChangeLanguage steps through the languages in this order.
  m_enable_languages = {SystemLanguage::English,           SystemLanguage::Korean,
                        SystemLanguage::Spanish,           SystemLanguage::Russian,
                        SystemLanguage::ChineseSimplified, SystemLanguage::German,
                        SystemLanguage::Japanese,          SystemLanguage::French,
                        SystemLanguage::Indonesian,        SystemLanguage::Portuguese};
  LoadData();
}

namespace {
// A counter as stored, kept inside 0 .. kMaxCounter so that no later sum can overflow (only a damaged or
// hand-edited store holds more).
int StoredCount(const char* key) {
  const int stored = engine::Prefs::GetInt(key, 0);
  const int count = std::clamp(stored, 0, kMaxCounter);
  // A negative value becomes 0 without a log line; only one above kMaxCounter is reported.
  if (count != stored && stored > 0)
    engine::Log::Errorf("Preference {} = {} is out of range; kept at {}", key, stored, count);
  return count;
}
}  // namespace

void DataManager::LoadData() {
  using engine::Prefs;
  // A first launch stores each default it reads; one write for all of them.
  Prefs::HoldWrites batch;
  // The setter writes the clamped count back, so an out-of-range preference is replaced here.
  SetStarCount(StoredCount(KEY_GET_STAR_COUNT));
  SetHintCount(StoredCount(KEY_GET_HINT_COUNT));
  SetLanguage(
      static_cast<SystemLanguage>(Prefs::GetInt(KEY_GET_LANGUAGE, static_cast<int>(DeviceSystemLanguage()))));
  SetBGMActive(Prefs::GetInt(KEY_GET_BGM_ON, 1) != 0);
  SetSFXActive(Prefs::GetInt(KEY_GET_SFX_ON, 1) != 0);
  SetLoadClearDataActive(Prefs::GetInt(KEY_GET_LOAD_CLEAR_DATA, 1) != 0);
}

void DataManager::SetLanguage(SystemLanguage language) {
  const bool selectable =
      std::find(m_enable_languages.begin(), m_enable_languages.end(), language) != m_enable_languages.end();
  const SystemLanguage chosen = selectable ? language : SystemLanguage::English;
  // m_language starts as Unknown, which is not in the list, so the first call gets past this test
  // and loads the translations even for English.
  if (chosen == m_language) return;
  m_language = chosen;
  TranslateManager::Instance().SetLanguageData(chosen);
  engine::Prefs::SetInt(KEY_GET_LANGUAGE, static_cast<int>(chosen));
  m_event_change_language.Invoke();
}

void DataManager::ChangeLanguage() {
  auto it = std::find(m_enable_languages.begin(), m_enable_languages.end(), m_language);
  // Nothing to step from while the language is still Unknown.
  if (it == m_enable_languages.end()) return;
  ++it;
  // After the last entry, Portuguese, the choice wraps round to English.
  SetLanguage(it == m_enable_languages.end() ? m_enable_languages.front() : *it);
}

void DataManager::SetBGMActive(bool active) {
  isBGM_ON = active;
  engine::Prefs::SetInt(KEY_GET_BGM_ON, active ? 1 : 0);
  // SetSFXActive raises the same event, so a listener has to read both flags to learn which one
  // changed.
  m_event_change_sound_onoff.Invoke();
}

void DataManager::SetSFXActive(bool active) {
  isSFX_ON = active;
  engine::Prefs::SetInt(KEY_GET_SFX_ON, active ? 1 : 0);
  m_event_change_sound_onoff.Invoke();
}

// Raises no event, unlike the two sound switches: code that depends on this flag has to read it
// when needed.
void DataManager::SetLoadClearDataActive(bool active) {
  isLoadClearData = active;
  engine::Prefs::SetInt(KEY_GET_LOAD_CLEAR_DATA, active ? 1 : 0);
}
