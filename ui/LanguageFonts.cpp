/*
 * Applies the hub's current language to the fonts and follows its later changes.
 */
#include "ui/LanguageFonts.h"

#include "data/DataManager.h"
#include "data/SystemLanguage.h"
#include "engine/base/Connection.h"
#include "engine/render/Fonts.h"

void FollowLanguageWithFonts() {
  static engine::Connection link;  // a second call (a new hub) replaces the first
  DataManager& hub = DataManager::Instance();
  // The handler asks for the hub when it runs instead of keeping a reference to this one.
  link = hub.m_event_change_language.Connect(
      [] { engine::Fonts::SetLanguage(LanguageColumn(DataManager::Instance().m_language)); });
  // The event reports only later changes, so the present language is applied here.
  engine::Fonts::SetLanguage(LanguageColumn(hub.m_language));
}
