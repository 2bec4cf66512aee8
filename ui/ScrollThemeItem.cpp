/*
 * Draws one theme of the theme list and turns a tap into entering it or trying to buy it with
 * stars. ScrollCellIndex keeps the theme's pointer and fills the row from it; OnClickTheme takes
 * the index from that pointer, makes it the selected theme and looks the theme up again in the
 * selected mode. An open theme leads to the stage list through a fade, a closed one to a notice
 * popup.
 */
#include "ui/ScrollThemeItem.h"

#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/TextImageManager.h"
#include "play/ImageNumber.h"
#include "services/AnalyticsManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool ScrollThemeItem::Bind() {
  return engine::Binder(node(), "ScrollThemeItem")
      .Field(m_anim_show_clear, "m_anim_show_clear", "Marks/Clear")
      .Field(m_obj_clear, "m_obj_clear", "Marks/Clear")
      .Field(m_obj_noclear, "m_obj_noclear", "Marks/NoClear")
      .Field(m_obj_lock, "m_obj_lock", "Lock")
      .Field(img_num_star, "img_num_star", "Count/Clear")
      .Field(img_num_star_max, "img_num_star_max", "Count/Max")
      .Field(m_img_title, "m_img_title", "Title")
      .Field(m_btn_theme, "m_btn_theme", "Back")
      .Field(m_text_info, "m_text_info", "Info")
      .Ok();
}

void ScrollThemeItem::Awake() {
  Bind();
  if (img_num_star) img_num_star->Init();
  if (img_num_star_max) img_num_star_max->Init();
  // Attached once for the row's life: recycled rows keep it, so scrolling adds no listener.
  if (m_btn_theme) m_click_link = m_btn_theme->onClick.Connect(this, &ScrollThemeItem::OnClickTheme);
}

// Takes the theme itself, not an index. Null data is remembered, which makes taps do nothing, and
// the row keeps its old look.
void ScrollThemeItem::ScrollCellIndex(GameThemeData* theme_data) {
  m_theme_data = theme_data;
  if (!theme_data) return;
  const int stage_count = int(theme_data->save_data.stages.size());
  if (m_img_title && TextImageManager::HasInstance()) {
    m_img_title->SetSprite(TextImageManager::Instance()->GetThemeText_Brown(theme_data->theme));
    m_img_title->SetNativeSize();
  }
  if (m_text_info) m_text_info->SetText(theme_data->info);
  if (img_num_star) img_num_star->SetNumber(theme_data->clear_count);
  if (img_num_star_max) img_num_star_max->SetNumber(stage_count);
  if (theme_data->show_clear_effect) {
    // The stamp clip shows the change from "not yet" to "cleared"; the screen drops the flag a second
    // later, so the next fill shows the cleared marker alone.
    if (m_anim_show_clear) m_anim_show_clear->SetEnabled(true);
    // Both markers are on because the clip plays the change from one to the other.
    if (m_obj_clear) m_obj_clear->SetActive(true);
    if (m_obj_noclear) m_obj_noclear->SetActive(true);
  } else {
    // The animator sits on the same node as the cleared marker, so it is switched off before the
    // markers are set by hand.
    if (m_anim_show_clear) m_anim_show_clear->SetEnabled(false);
    // Cleared means every stage: with 20 stages, a count of 19 still shows the not-yet marker and
    // 20 shows the cleared one.
    const bool cleared = theme_data->clear_count == stage_count;
    if (m_obj_clear) m_obj_clear->SetActive(cleared);
    if (m_obj_noclear) m_obj_noclear->SetActive(!cleared);
  }
  if (m_obj_lock) m_obj_lock->SetActive(!theme_data->save_data.isOpen);
}

void ScrollThemeItem::OnClickTheme() {
  if (!m_theme_data) return;
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  DataManager& data = DataManager::Instance();
  auto& stage = *data.stage;
  const int index = m_theme_data->index;
  // The selection moves even when the theme is closed and the stars turn out not to be enough.
  stage.SetSelectedTheme(index);
  const GameThemeData* theme =
      stage.m_select_mode_data ? stage.m_select_mode_data->GetThemeByIndex(index) : nullptr;
  // Only a theme that is found and closed takes the star route; everything else goes on to the
  // stage list.
  if (theme && !theme->save_data.isOpen) {
    // The progress model spends the stars (or refuses); the notice only tells the player what happened.
    if (stage.OpenThemeByStar(stage.m_select_mode, index)) {
      data.SetNoticeType(NOTICE_TYPE::OPEN_THEME);
      if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendUseStar(stage.m_select_mode, index);
    } else {
      data.SetNoticeType(NOTICE_TYPE::OPEN_THEME_LACK_STAR);
    }
    UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_THEME);
    return;
  }
  // The callback captures nothing, so it does not depend on this row still showing the same theme
  // when the fade reaches it.
  UIManager::Instance()->ShowFadeInOut(
      0.5f, [] { UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::STAGE_LIST); }, nullptr);
}
