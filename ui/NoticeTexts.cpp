/*
 * Turns a notice kind and a snapshot of the player's selection, prices and star count into the
 * lines a notice popup shows. CurrentFacts copies the values out of the data hub, and For picks
 * texts, colours and positions from that copy without looking at the hub itself. The translations
 * are looked up at the time of the call, so a finished Notice keeps its old language and has to be
 * built again after a language change.
 */
#include "ui/NoticeTexts.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "ui/ResultRules.h"

namespace notice_texts {
namespace {

std::string T(const char* key) {
  return TranslateManager::Instance().GetLanguageText(key);
}

// A translated format with one highlighted value: the value is wrapped in its colour first.
std::string Highlight(const char* key, const char* colour, const std::string& value) {
  // The colour tag goes around the value before the translated format is filled, so translators
  // only place one slot and never see the colour.
  return result_rules::FormatOne(T(key), fmt::format("<color={}>{}</color>", colour, value));
}

}  // namespace

// Returns string literals, so the pointer stays valid for good. A value outside the listed
// enumerators also comes back as "MAX".
const char* ModeName(MODE_TYPE mode) {
  switch (mode) {
    case MODE_TYPE::NONE:
      return "NONE";
    case MODE_TYPE::CLASSIC:
      return "CLASSIC";
    case MODE_TYPE::DOUBLE:
      return "DOUBLE";
    case MODE_TYPE::TRICK:
      return "TRICK";
    case MODE_TYPE::MAX:
      break;
  }
  return "MAX";
}

// MASTER leaves the switch on purpose of sharing the last return, so a value outside the enum
// reads "MASTER" as well.
const char* DailyName(DAILY_MISSION_TYPE type) {
  switch (type) {
    case DAILY_MISSION_TYPE::EASY:
      return "EASY";
    case DAILY_MISSION_TYPE::NORMAL:
      return "NORMAL";
    case DAILY_MISSION_TYPE::JUNIOR:
      return "JUNIOR";
    case DAILY_MISSION_TYPE::HARD:
      return "HARD";
    case DAILY_MISSION_TYPE::MASTER:
      break;
  }
  return "MASTER";
}

std::optional<Notice> For(NOTICE_TYPE kind, const Facts& f) {
  constexpr const char* kYellow = "#f4fc1f";
  constexpr const char* kGreen = "#78FD56FF";
  constexpr const char* kCyan = "#45F3FAFF";
  const engine::Vec2 upper{0, 75}, lower{0, -70};
  // Each kind fills in only what differs from the defaults: an untouched string is an empty line,
  // and an unset position means the popup leaves that line where it stands.
  Notice n;
  switch (kind) {
    case NOTICE_TYPE::OPEN_MODE_STAR:
      n.open_sound = true;
      n.top = T("Sub_Mode_open2_Sample_1");
      n.middle = Highlight("Sub_Mode_open2_Sample_2", kYellow, f.mode_name);
      n.bottom = result_rules::FormatOne(T("Sub_Mode_open2_Sample_3"), std::to_string(f.mode_price));
      return n;
    case NOTICE_TYPE::OPEN_MODE_LACK_STAR:
      n.top = T("Sub_Mode_open1_Sample_1");
      n.middle = Highlight("Sub_Daily_mission_Pop_up1_2", kGreen, std::to_string(f.mode_price - f.stars));
      return n;
    case NOTICE_TYPE::DAILY_MISSION_OPEN:
      n.open_sound = true;
      n.top = T("Sub_Mode_open2_Sample_1");
      n.bottom = Highlight("Sub_Mode_open2_Sample_2", kCyan, f.daily_name);
      n.top_position = upper;
      n.bottom_position = lower;
      return n;
    case NOTICE_TYPE::DAILY_MISSION_ALREADY:
      n.bottom = T("Sub_Daily_mission_Pop_up3");
      // The single line of this kind stands at the origin instead of the lower spot, as the top
      // line stays empty.
      n.bottom_position = engine::Vec2{0, 0};
      return n;
    case NOTICE_TYPE::DAILY_MISSION_LACK_STAR:
      n.top = T("Sub_Daily_mission_Pop_up1_1");
      // The number quoted is what is still missing: a price of 50 with 32 stars shows 18. Nothing
      // clamps it, so the kind must be recorded only while the stars are below the price.
      n.bottom = Highlight("Sub_Daily_mission_Pop_up1_2", kGreen, std::to_string(f.daily_price - f.stars));
      n.top_position = upper;
      n.bottom_position = lower;
      return n;
    case NOTICE_TYPE::OPEN_THEME:
      n.open_sound = true;
      n.top = T("Sub_Mode_open2_Sample_1");
      n.bottom = Highlight("Sub_Mode_open2_Sample_2", kCyan, f.theme_name);
      return n;
    case NOTICE_TYPE::OPEN_THEME_LACK_STAR:
      n.top = T("Sub_Mode_open1_Sample_1");
      n.bottom = Highlight("Sub_Mode_open1_Sample_2", kGreen, std::to_string(f.theme_price - f.stars));
      return n;
    case NOTICE_TYPE::NONE:
      break;
  }
  return std::nullopt;  // NONE and the reserved kinds say nothing
}

// Without a stage or daily part, or without a selection in it, the matching names stay empty and
// the prices stay 0.
Facts CurrentFacts() {
  DataManager& hub = DataManager::Instance();
  Facts f;
  f.stars = hub.m_star_count;
  if (hub.stage) {
    f.mode_name = ModeName(hub.stage->m_select_mode);
    if (const GameModeData* mode = hub.stage->m_select_mode_data) f.mode_price = mode->GetOpenStarCount();
    if (const GameThemeData* theme = hub.stage->m_select_theme_data) {
      f.theme_name = theme->theme;
      f.theme_price = theme->open;
    }
  }
  if (hub.daily && hub.daily->m_select_daily_data) {
    f.daily_name = DailyName(hub.daily->m_select_daily_data->type);
    f.daily_price = hub.daily->m_select_daily_data->open;
  }
  return f;
}

}  // namespace notice_texts
