/*
 * Lists the themes of the selected mode and opens at the one that matters to the player now.
 * OnEnable borrows the theme vector from the selected mode, fills and positions the list, then
 * links the star and theme events, which OnDisable drops again. The scroll list asks this object
 * for count, size and rows; GetItem fills a row from its theme and, for a theme just cleared,
 * arranges for the clear effect's flag to go down shortly after. The buttons are linked once in
 * Awake and lead to the title or the hint video popup.
 */
#include "ui/SceneThemeList.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/ImageNumber.h"
#include "ui/ScrollThemeItem.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool SceneThemeList::Bind() {
  return engine::Binder(node(), "SceneThemeList")
      .Field(m_number_star, "m_number_star", "Header/Stars/Number")
      .Field(m_trans_star, "m_trans_star", "Header/Stars/Icon")
      .Field(btn_back, "btn_back", "Header/Back")
      .Field(btn_hint_video, "btn_hint_video", "Header/HintVideo")
      .Field(m_scroll_rect, "m_scroll_rect", "List")
      .Field(m_img_title, "m_img_title", "Header/Title")
      .Ok();
}

void SceneThemeList::Awake() {
  Bind();
  if (m_number_star) m_number_star->Init();
  // The header's buttons are this screen's own children: attached once, they go with it, and a hidden
  // screen's buttons cannot be tapped.
  if (btn_back) m_button_links.push_back(btn_back->onClick.Connect(this, &SceneThemeList::OnClickTitle));
  if (btn_hint_video)
    m_button_links.push_back(btn_hint_video->onClick.Connect(this, &SceneThemeList::OnClickHintVideo));
  // The template is kept for the screen's life because m_scroll_item points into it and GetItem
  // needs it for new rows.
  m_row_template = QxBase::Custom_Scrollrect_Item::BuildTemplate(kRowTemplate);
  m_scroll_item = m_row_template ? m_row_template->GetComponent<ScrollThemeItem>() : nullptr;
}

void SceneThemeList::OnEnable() {
  auto& stage = *DataManager::Instance().stage;
  // Read anew at each showing, as another mode may have been selected since. Without a selected
  // mode the pointer is null and the list counts 0 rows.
  m_theme_datas = stage.m_select_mode_data ? &stage.m_select_mode_data->themes : nullptr;
  SetScroll();
  // Mode 1 uses picture 0. A mode of 0 gives -1 and fails the range test, so the current picture
  // stays.
  const int title = int(stage.m_select_mode) - 1;
  if (m_img_title && title >= 0 && title < int(m_sprite_title.size())) {
    m_img_title->SetSprite(m_sprite_title[size_t(title)]);
    m_img_title->SetNativeSize();
  }
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_star_count.Connect(this, &SceneThemeList::ChangeStarCount));
  m_data_links.push_back(stage.m_event_change_theme.Connect(this, &SceneThemeList::ChangeThemeDatas));
  // The link reports changes from now on, so the count at opening is shown here.
  ChangeStarCount(DataManager::Instance().m_star_count);
}

void SceneThemeList::OnDisable() {
  m_data_links.clear();
}

void SceneThemeList::SetScroll() {
  if (!m_scroll_rect) return;
  m_scroll_rect->Set_Controller(this, true);
  m_scroll_rect->ReloadData();
  const GameModeData* mode = DataManager::Instance().stage->m_select_mode_data;
  if (!mode) return;
  // A theme whose clear effect is still to be shown comes first; -1 means there is none, and the
  // player's progress decides instead.
  int target = mode->GetShowEffectClearThemeIndex();
  if (target == -1) target = mode->GetLastClearThemeArrayIndex();
  // The row before the theme of interest goes to the top, so that theme shows as the second row.
  m_scroll_rect->JumpToDataIndex(std::max(target - 1, 0), false, QxBase::Define::TweenType::immediate, 0,
                                 nullptr);
}

void SceneThemeList::ChangeStarCount(int star_count) {
  if (!m_number_star) return;
  m_number_star->SetNumber(star_count);
  // The icon gives way to the number: at a width of 30 it stands at x = 40, at 80 it stands at x =
  // -10.
  if (m_trans_star) m_trans_star->SetLocalPosition({70 - m_number_star->GetTotalWitdh(), 0});
}

void SceneThemeList::ChangeThemeDatas() {
  // Refills the rows without repeating the jump made by SetScroll, which belongs to opening the
  // screen.
  if (m_scroll_rect) m_scroll_rect->ReloadData();
}

int SceneThemeList::Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect*) {
  return m_theme_datas ? int(m_theme_datas->size()) : 0;
}

float SceneThemeList::Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect*, int) {
  return kRowLength;
}

QxBase::Custom_Scrollrect_Item* SceneThemeList::GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                                        int) {
  if (!m_theme_datas || dataIndex < 0 || dataIndex >= int(m_theme_datas->size())) return nullptr;
  auto* row = dynamic_cast<ScrollThemeItem*>(scroller->Add_Item(m_scroll_item));
  if (!row) return nullptr;
  // The address of the theme itself, not of a copy, because the delayed call below has to change
  // the stored flag.
  GameThemeData* theme = &(*m_theme_datas)[size_t(dataIndex)];
  row->ScrollCellIndex(theme);
  // The flag is still up while ScrollCellIndex fills the row, and is lowered by a delayed call. A
  // row built again before then, for example by ReloadData, still finds it set; one built later
  // does not. Several pending calls for one theme all write the same value.
  if (theme->show_clear_effect)
    engine::CallLater(
        this, [theme] { theme->show_clear_effect = false; }, 1.0f);
  return row;
}

void SceneThemeList::OnClickHintVideo() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_HINT_VIDEO);
}

void SceneThemeList::OnClickTitle() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  UIManager::Instance()->ShowFadeInOut(
      0.5f, [] { UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::TITLE); }, nullptr);
}

void SceneThemeList::AndroidBackKey() {
  // A back press during a fade is dropped, so one scene change cannot start inside another.
  if (UIManager::Instance()->m_fade_type == FADE_TYPE::NONE) OnClickTitle();
}
