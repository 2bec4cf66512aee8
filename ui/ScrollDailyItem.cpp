/*
 * Shows one daily mission and turns a tap on it into a game, an unlock or a notice. SetData draws
 * the row from the mission's flags, while the info line can also be redrawn alone by the language
 * event, which is connected between OnEnable and OnDisable. OnClickDaily first writes its choice
 * into DataManager and then asks UIManager for the popup or the scene, so the selection and the
 * notice type are in place before anything opens.
 */
#include "ui/ScrollDailyItem.h"

#include "data/DailyData.h"
#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/ImageNumber.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

// A type outside the five cases gives an empty text.
const char* ScrollDailyItem::getTextInfo(DAILY_MISSION_TYPE type) {
  switch (type) {
    case DAILY_MISSION_TYPE::EASY:
      return "Block 3 to 6 levels";
    case DAILY_MISSION_TYPE::NORMAL:
      return "Block 5 to 6 levels";
    case DAILY_MISSION_TYPE::JUNIOR:
      return "Block 4 to 6 levels";
    case DAILY_MISSION_TYPE::HARD:
      return "Block 6 to 8 levels";
    case DAILY_MISSION_TYPE::MASTER:
      return "Block 8 to 9 levels";
  }
  return "";
}

bool ScrollDailyItem::Bind() {
  return engine::Binder(node(), "ScrollDailyItem")
      .Field(m_img_back, "m_img_back", "Back")
      .Field(m_btn_daily, "m_btn_daily", "Back")
      .Field(m_img_title, "m_img_title", "Title")
      .Field(m_text_info, "m_text_info", "Info")
      .Field(m_obj_clear, "m_obj_clear", "Count")
      .Field(m_num_current_count, "m_num_current_count", "Count/Current")
      .Field(m_num_max_count, "m_num_max_count", "Count/Max")
      .Field(m_obj_unlock, "m_obj_unlock", "Unlock")
      .Field(m_obj_play, "m_obj_play", "Unlock/Play")
      .Field(m_obj_done, "m_obj_done", "Unlock/Done")
      .Field(m_obj_lock, "m_obj_lock", "Lock")
      .Ok();
}

void ScrollDailyItem::Awake() {
  Bind();
  if (m_num_current_count) m_num_current_count->Init();
  if (m_num_max_count) m_num_max_count->Init();
  // Attached once for the row's life: recycled rows keep it, so scrolling adds no listener.
  if (m_btn_daily) m_click_link = m_btn_daily->onClick.Connect(this, &ScrollDailyItem::OnClickDaily);
}

// A hidden row hears no language change; it gets its text again when SetData next fills it.
void ScrollDailyItem::OnEnable() {
  m_language_link =
      DataManager::Instance().m_event_change_language.Connect(this, &ScrollDailyItem::SetLanguage);
}

void ScrollDailyItem::OnDisable() {
  m_language_link.Reset();
}

// Null data is remembered but draws nothing, so the old look stays; OnClickDaily tests the pointer
// and ignores such a row.
void ScrollDailyItem::SetData(DailyMissionData* daily_data) {
  m_daily_data = daily_data;
  if (!daily_data) return;
  const int type = int(daily_data->type);
  // The type is the index into the five title pictures, 0 to 4. Any other value leaves the
  // previous picture in place.
  if (m_img_title && type >= 0 && type < int(m_array_sprite_title.size())) {
    m_img_title->SetSprite(m_array_sprite_title[size_t(type)]);
    m_img_title->SetNativeSize();
  }
  if (m_obj_clear) m_obj_clear->SetActive(daily_data->isOpen);
  if (m_obj_unlock) m_obj_unlock->SetActive(daily_data->isOpen);
  if (m_obj_lock) m_obj_lock->SetActive(!daily_data->isOpen);
  // The arrow and the check are children of the open look, so on a closed mission they stay out of
  // sight whatever is set here.
  if (m_obj_play) m_obj_play->SetActive(!daily_data->isClear);
  if (m_obj_done) m_obj_done->SetActive(daily_data->isClear);
  if (m_num_current_count) m_num_current_count->SetNumber(daily_data->isClear ? 1 : 0);
  if (m_num_max_count) m_num_max_count->SetNumber(1);
  SetLanguage();
}

void ScrollDailyItem::SetLanguage() {
  if (m_text_info && m_daily_data) m_text_info->SetText(getTextInfo(m_daily_data->type));
}

void ScrollDailyItem::OnClickDaily() {
  DataManager& hub = DataManager::Instance();
  auto& daily = *hub.daily;
  // A tap on a list drawn before local midnight only redraws it: the redraw reloads the rows.
  if (daily.CheckNewDayMission() || !m_daily_data) return;
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  const DAILY_MISSION_TYPE type = m_daily_data->type;
  // Done before the flags are looked at, so a tap on a closed or finished mission selects it too.
  daily.SetSelectedDaily(type);
  UIManager* ui = UIManager::Instance();
  if (m_daily_data->isOpen) {
    if (m_daily_data->isClear) {
      // Cleared with its reward taken: tell the player it is done for today. Without the reward taken
      // the clear is still being shown, and the tap waits.
      if (m_daily_data->isGetReward) {
        hub.SetNoticeType(NOTICE_TYPE::DAILY_MISSION_ALREADY);
        ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_DAILY);
      }
      return;
    }
    // The type, mode, theme and stage are all stored before the fade begins, because StartGame
    // runs later, from the fade's callback.
    hub.SetGameType(GAME_TYPE::DAILY);
    hub.stage->SetSelectedMode(m_daily_data->mode);
    hub.stage->SetSelectedTheme(m_daily_data->theme_index);
    hub.stage->SetSelectedStage(m_daily_data->stage_index);
    // The callback captures nothing from the row, so it does not matter if the row is recycled or
    // hidden during the fade. The scene is opened before the game starts in it.
    ui->ShowFadeInOut(
        0.5f,
        [] {
          UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::INGAME);
          GameManager::Instance()->StartGame();
        },
        nullptr);
    return;
  }
  // A closed mission: the progress model spends the stars; the notice only tells what happened.
  if (hub.m_star_count < m_daily_data->open) {
    // Having exactly the price is enough: for a mission that costs 10, a player with 9 stars gets
    // this notice and one with 10 goes on to OpenDaily.
    hub.SetNoticeType(NOTICE_TYPE::DAILY_MISSION_LACK_STAR);
  } else {
    hub.SetNoticeType(NOTICE_TYPE::DAILY_MISSION_OPEN);
    daily.OpenDaily(type);
  }
  // Both outcomes share one popup, and the notice type set above tells them apart.
  ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_DAILY);
}
