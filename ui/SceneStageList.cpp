/*
 * Lists the stages of the selected theme and opens near the player's progress. OnEnable first has
 * the UI data prepare the row records, then points the screen at them, fills the list and jumps to
 * the row that ScrollToRow works out; only after that does it link the star event. The scroll list
 * calls back for count, size and rows, and GetItem passes one record, which stands for a whole row
 * and not for a single stage. Leaving goes to the theme list through a fade.
 */
#include "ui/SceneStageList.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/ImageNumber.h"
#include "ui/ScrollStageItem.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool SceneStageList::Bind() {
  return engine::Binder(node(), "SceneStageList")
      .Field(m_trans_star, "m_trans_star", "Header/Stars/Icon")
      .Field(m_number_star, "m_number_star", "Header/Stars/Number")
      .Field(m_btn_back, "m_btn_back", "Header/Back")
      .Field(m_btn_hint_video, "m_btn_hint_video", "Header/HintVideo")
      .Field(m_img_title, "m_img_title", "Header/Title")
      .Field(m_scroll_rect, "m_scroll_rect", "List")
      .Ok();
}

void SceneStageList::Awake() {
  Bind();
  if (m_number_star) m_number_star->Init();
  // The header's buttons are this screen's own children: attached once, they go with it, and a hidden
  // screen's buttons cannot be tapped.
  if (m_btn_back) m_button_links.push_back(m_btn_back->onClick.Connect(this, &SceneStageList::OnClickMode));
  if (m_btn_hint_video)
    m_button_links.push_back(m_btn_hint_video->onClick.Connect(this, &SceneStageList::OnClickHintVideo));
  // The template node stays owned here while m_scroll_item points into it; GetItem gives that
  // pointer to the list as the pattern for new rows.
  m_row_template = QxBase::Custom_Scrollrect_Item::BuildTemplate(kRowTemplate);
  m_scroll_item = m_row_template ? m_row_template->GetComponent<ScrollStageItem>() : nullptr;
}

void SceneStageList::OnEnable() {
  DataManager& data = DataManager::Instance();
  // The records must be prepared before SetScroll, which takes both the rows and the limit for the
  // jump from this vector.
  data.uidata->SetStageItemData();
  m_list_stage_items = &data.uidata->m_list_stage_item_datas;
  SetScroll();
  // Pictures are stored from index 0 and modes count from 1, so mode 2 takes entry 1. A mode of 0
  // gives -1, and that or a mode beyond the table leaves the picture as it is.
  const int title = int(data.stage->m_select_mode) - 1;
  if (m_img_title && title >= 0 && title < int(m_sprite_title.size())) {
    m_img_title->SetSprite(m_sprite_title[size_t(title)]);
    // Follows SetSprite because the size is to come from the new picture.
    m_img_title->SetNativeSize();
  }
  m_data_links.clear();  // never twice
  m_data_links.push_back(data.m_event_star_count.Connect(this, &SceneStageList::ChangeStarCount));
  ChangeStarCount(data.m_star_count);
}

void SceneStageList::OnDisable() {
  m_data_links.clear();
}

int SceneStageList::ScrollToRow(int last_open_stage_array_index, int row_count) {
  // The last open stage's row (1-based, counted without the advert row), three rows up.
  const int row = int(std::ceil(float(last_open_stage_array_index + 1) * 0.25f));
  // Stage index 20 gives 21 * 0.25 = 5.25, rounded up to row 6, and the list opens at index 3.
  // Index 0 gives row 1, and 1 - 3 is raised to 0. The outer max comes last so that an empty list,
  // where row_count - 1 is -1, still yields 0.
  return std::max(0, std::min(std::max(row - 3, 0), row_count - 1));
}

void SceneStageList::SetScroll() {
  if (!m_scroll_rect) return;
  // The controller is set before the reload, since the list gets its count and rows from it.
  m_scroll_rect->Set_Controller(this, true);
  m_scroll_rect->ReloadData();
  const GameThemeData* theme = DataManager::Instance().stage->m_select_theme_data;
  // With no theme selected the rows are still loaded, but there is no progress to jump to.
  if (!theme || !m_list_stage_items) return;
  const int row = ScrollToRow(theme->GetLastOpenStageArrayIndex(), int(m_list_stage_items->size()));
  m_scroll_rect->JumpToDataIndex(row, false, QxBase::Define::TweenType::immediate, 0, nullptr);
}

void SceneStageList::ChangeStarCount(int star_count) {
  if (!m_number_star) return;
  m_number_star->SetNumber(star_count);
  // Keeps the icon to the left of a number of varying width: 60 wide puts it at x = 10, 100 wide
  // at x = -30.
  if (m_trans_star) m_trans_star->SetLocalPosition({70 - m_number_star->GetTotalWitdh(), 0});
}

int SceneStageList::Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect*) {
  return m_list_stage_items ? int(m_list_stage_items->size()) : 0;
}

float SceneStageList::Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect*, int) {
  return kRowLength;
}

QxBase::Custom_Scrollrect_Item* SceneStageList::GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                                        int) {
  // An index outside the records gets no row; the same null also covers a list asked before
  // OnEnable has set the vector.
  if (!m_list_stage_items || dataIndex < 0 || dataIndex >= int(m_list_stage_items->size())) return nullptr;
  auto* row = dynamic_cast<ScrollStageItem*>(scroller->Add_Item(m_scroll_item));
  if (row) row->SetData(&(*m_list_stage_items)[size_t(dataIndex)]);
  return row;
}

void SceneStageList::OnClickHintVideo() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_HINT_VIDEO);
}

void SceneStageList::OnClickMode() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  UIManager::Instance()->ShowFadeInOut(
      0.5f, [] { UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::THEME_LIST); }, nullptr);
}

void SceneStageList::AndroidBackKey() {
  // Takes the same path as the back button, click sound included, but not while a fade is already
  // running.
  if (UIManager::Instance()->m_fade_type == FADE_TYPE::NONE) OnClickMode();
}
