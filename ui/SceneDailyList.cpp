/*
 * Shows the daily missions as list rows and keeps the star count, marker and explanation current
 * while the screen is open. Awake binds the child nodes, links the back button and builds the row
 * template once. OnEnable points the screen at the mission vector held by the daily data, links
 * the data events and fills the list; OnDisable drops those links. The scroll list pulls its
 * content back through this object: it asks for count and row size, and GetItem hands a row its
 * mission.
 */
#include "ui/SceneDailyList.h"

#include "data/AchievementNode.h"
#include "data/DailyData.h"
#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"
#include "services/AnalyticsManager.h"
#include "ui/ScrollDailyItem.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool SceneDailyList::Bind() {
  return engine::Binder(node(), "SceneDailyList")
      .Field(m_number_star, "m_number_star", "Header/Stars/Number")
      .Field(m_trans_star, "m_trans_star", "Header/Stars/Icon")
      .Field(btn_back, "btn_back", "Header/Back")
      .Field(m_obj_enable_daily, "m_obj_enable_daily", "Header/Marker")
      .Field(m_text_daily_explain, "m_text_daily_explain", "Explain/Text")
      .Field(m_scroll_rect, "m_scroll_rect", "List")
      .Ok();
}

void SceneDailyList::Awake() {
  Bind();
  if (m_number_star) m_number_star->Init();
  // The back button is this screen's own child: attached once, it goes with it.
  if (btn_back) m_button_links.push_back(btn_back->onClick.Connect(this, &SceneDailyList::OnClickTitle));
  // m_row_template owns the node and m_scroll_item is a raw pointer into it, so the template has
  // to live as long as GetItem can add rows.
  m_row_template = QxBase::Custom_Scrollrect_Item::BuildTemplate(kRowTemplate);
  m_scroll_item = m_row_template ? m_row_template->GetComponent<ScrollDailyItem>() : nullptr;
}

void SceneDailyList::OnEnable() {
  DataManager& hub = DataManager::Instance();
  // Runs before ReloadData is linked and before the list is filled, so the fill below already
  // works with the outcome of the date check.
  hub.daily->CheckNewDayMission();
  m_data_links.clear();  // never twice
  m_data_links.push_back(hub.m_event_star_count.Connect(this, &SceneDailyList::ChangeStarCount));
  m_data_links.push_back(hub.daily->m_event_change_daily_mission.Connect(this, &SceneDailyList::ReloadData));
  m_data_links.push_back(hub.m_event_change_language.Connect(this, &SceneDailyList::SetLanguage));
  // Borrowed, not copied. It is set before SetScroll because a null pointer makes the item count
  // 0, which would leave the first showing empty.
  m_array_daily_mission_datas = &hub.daily->m_daily_data;
  // The link above brings later changes; the present count has to be put in by hand.
  ChangeStarCount(hub.m_star_count);
  SetScroll();
  SetLanguage();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendViewScene(AnalyticsManager::ANALYTICS_SCENE_TYPE::DAILY_MISSION);
}

void SceneDailyList::OnDisable() {
  m_data_links.clear();
}

void SceneDailyList::SetScroll() {
  if (!m_scroll_rect) return;
  m_scroll_rect->Set_Controller(this, true);
  ReloadData();
  // The list jumps to the first achievement whose reward waits; with five rows that lands within the
  // list, and with no reward waiting it stays at the top.
  const int count = Custom_Scrollrect_GetItemCount(m_scroll_rect);
  int target = DataManager::Instance().achievement->getEnableRewardIndex();
  if (target >= count) target = count > 0 ? count - 1 : 0;
  m_scroll_rect->JumpToDataIndex(target, false, QxBase::Define::TweenType::immediate, 0, nullptr);
}

void SceneDailyList::ReloadData() {
  if (m_obj_enable_daily)
    m_obj_enable_daily->SetActive(DataManager::Instance().daily->IsAnyEnableDailyQuest());
  if (m_scroll_rect) m_scroll_rect->ReloadData();
}

void SceneDailyList::ChangeStarCount(int star_count) {
  if (!m_number_star) return;
  m_number_star->SetNumber(star_count);
  // The icon moves left as the number widens: a width of 50 puts it at x = 20, a width of 90 at x
  // = -20. The width is read after SetNumber so that it belongs to the new count.
  if (m_trans_star) m_trans_star->SetLocalPosition({70 - m_number_star->GetTotalWitdh(), 0});
}

void SceneDailyList::SetLanguage() {
  if (m_text_daily_explain)
    m_text_daily_explain->SetText(TranslateManager::Instance().GetLanguageText(kExplainKey));
}

int SceneDailyList::Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect*) {
  return m_array_daily_mission_datas ? int(m_array_daily_mission_datas->size()) : 0;
}

float SceneDailyList::Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect*, int) {
  return kRowLength;
}

QxBase::Custom_Scrollrect_Item* SceneDailyList::GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                                        int) {
  if (!m_array_daily_mission_datas || dataIndex < 0 || dataIndex >= int(m_array_daily_mission_datas->size()))
    return nullptr;
  // The cast gives null when no row comes back or the row is of another type, and the list then
  // gets null instead of a row without data.
  auto* row = dynamic_cast<ScrollDailyItem*>(scroller->Add_Item(m_scroll_item));
  if (!row) return nullptr;
  row->SetData(&(*m_array_daily_mission_datas)[size_t(dataIndex)]);
  return row;
}

void SceneDailyList::OnClickTitle() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void SceneDailyList::Close() {
  UIManager::Instance()->ShowFadeInOut(
      0.5f, [] { UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::TITLE); }, nullptr);
}

void SceneDailyList::AndroidBackKey() {
  // Ignored while a fade is running, so a second scene change is not started on top of the first.
  // It calls Close directly and so plays no click sound.
  if (UIManager::Instance()->m_fade_type == FADE_TYPE::NONE) Close();
}
