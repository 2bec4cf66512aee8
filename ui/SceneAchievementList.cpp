/*
 * Runs the achievement screen as the controller of a scrolling list with recycled rows. The list
 * asks this class for the row count, the row size and filled rows, and a tapped row reports back
 * through a callback with its data. Each OnEnable points at the achievement data in DataManager,
 * fills the list, subscribes to changes and then applies the current values. Claiming a reward
 * changes that shared data, and its change event reloads the list.
 */
#include "ui/SceneAchievementList.h"

#include "data/AchievementNode.h"
#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "play/ImageNumber.h"
#include "services/AnalyticsManager.h"
#include "ui/ScrollAchievementItem.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool SceneAchievementList::Bind() {
  return engine::Binder(node(), "SceneAchievementList")
      .Field(m_number_star, "m_number_star", "Header/Stars/Number")
      .Field(m_trans_star, "m_trans_star", "Header/Stars/Icon")
      .Field(m_btn_back, "m_btn_back", "Header/Back")
      .Field(m_obj_enable_reward, "m_obj_enable_reward", "Header/Marker")
      .Field(m_scroll_rect, "m_scroll_rect", "List")
      .Ok();
}

// One-time setup: the back button and the row template last as long as the screen, while the data
// links are made anew on each enable.
void SceneAchievementList::Awake() {
  Bind();
  if (m_number_star) m_number_star->Init();
  // The back button is this screen's own child: attached once, it goes with it.
  if (m_btn_back)
    m_button_links.push_back(m_btn_back->onClick.Connect(this, &SceneAchievementList::OnClickBack));
  m_row_template = QxBase::Custom_Scrollrect_Item::BuildTemplate(kRowTemplate);
  // Points into m_row_template, so the template must be kept for as long as rows are made from it.
  // GetItem passes this component to Add_Item.
  m_scroll_item = m_row_template ? m_row_template->GetComponent<ScrollAchievementItem>() : nullptr;
}

void SceneAchievementList::OnEnable() {
  DataManager& hub = DataManager::Instance();
  auto& achievement = *hub.achievement;
  // Must come before SetScroll: while this pointer is null the row count is 0 and GetItem returns
  // no rows.
  m_achieve_data = &achievement.m_achievement_datas;
  SetScroll();
  m_data_links.clear();  // never twice
  m_data_links.push_back(hub.m_event_star_count.Connect(this, &SceneAchievementList::ChangeStarCount));
  m_data_links.push_back(
      achievement.m_event_change_achievement.Connect(this, &SceneAchievementList::ReloadData));
  m_data_links.push_back(
      achievement.m_event_enable_reward.Connect(this, &SceneAchievementList::SetEnableAchievementReward));
  // The events report later changes, so the current reward marker and star count are applied once
  // by hand. Otherwise both would keep old values until the next event.
  SetEnableAchievementReward(achievement.CheckEnableReward());
  ChangeStarCount(hub.m_star_count);
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->SendViewScene(AnalyticsManager::ANALYTICS_SCENE_TYPE::QUEST);
}

// Changes made while the screen is off are not followed; OnEnable reads everything again.
void SceneAchievementList::OnDisable() {
  m_data_links.clear();
}

void SceneAchievementList::SetScroll() {
  if (!m_scroll_rect) return;
  // The controller goes in before the reload, because the list gets its count and rows from it.
  m_scroll_rect->Set_Controller(this, true);
  m_scroll_rect->ReloadData();
  // The first waiting reward goes to the top; with none waiting the list stays at the top.
  m_scroll_rect->JumpToDataIndex(DataManager::Instance().achievement->getEnableRewardIndex(), false,
                                 QxBase::Define::TweenType::immediate, 0, nullptr);
}

// Reloads without the jump SetScroll makes, so claiming a reward does not send the list to the
// next waiting one.
void SceneAchievementList::ReloadData() {
  if (m_scroll_rect) m_scroll_rect->ReloadData();
}

void SceneAchievementList::ChangeStarCount(int star_count) {
  if (!m_number_star) return;
  m_number_star->SetNumber(star_count);
  // Moves the icon left as the number widens, so the two do not overlap: a width of 40 puts it at
  // x = 30, a width of 100 at x = -30. SetNumber has to run first, as the width is that of the new
  // digits.
  if (m_trans_star) m_trans_star->SetLocalPosition({70 - m_number_star->GetTotalWitdh(), 0});
}

void SceneAchievementList::SetEnableAchievementReward(bool isEnable) {
  if (m_obj_enable_reward) m_obj_enable_reward->SetActive(isEnable);
}

int SceneAchievementList::Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect*) {
  return m_achieve_data ? int(m_achieve_data->size()) : 0;
}

float SceneAchievementList::Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect*, int) {
  return kRowLength;
}

QxBase::Custom_Scrollrect_Item* SceneAchievementList::GetItem(QxBase::Custom_Scrollrect* scroller,
                                                              int dataIndex, int) {
  // An index outside the data gets no row, which also covers a request made before the data
  // pointer is set.
  if (!m_achieve_data || dataIndex < 0 || dataIndex >= int(m_achieve_data->size())) return nullptr;
  auto* row = dynamic_cast<ScrollAchievementItem*>(scroller->Add_Item(m_scroll_item));
  if (!row) return nullptr;
  // The row is given the address of the element, not a copy. If the vector grows, such addresses
  // become invalid and the rows must be filled again.
  row->SetData(&(*m_achieve_data)[size_t(dataIndex)]);
  // Set once per row: a recycled row already carries it, so filling rows while scrolling allocates nothing.
  if (!row->m_action_select_data)
    row->SetSelectAction([this](AchievementData* data) { OnClickAchievement(data); });
  return row;
}

void SceneAchievementList::OnClickAchievement(AchievementData* select_data) {
  // Only an achievement in the CLEAR state can be claimed; a tap on one in another state does
  // nothing.
  if (!select_data || select_data->state != ACHIEVEMENT_STATE::CLEAR) return;
  auto& achievement = *DataManager::Instance().achievement;
  // Both calls use the achievement's own index, not its row position, and the selection is made
  // before the popup opens.
  achievement.SetSelectAchievemntData(select_data->index);
  achievement.GetReward(select_data->index);  // pays the hints; the change event reloads the list
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_ACHIEVEMENT_REWARD);
}

void SceneAchievementList::OnClickBack() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  // The callback captures nothing of this screen and looks up the previous scene at black, not at
  // the tap.
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [] {
        UIManager* ui = UIManager::Instance();
        // Opened with no screen before it (a developer entry): the title is the way out.
        ui->OpenScene(ui->m_scene_pre == UIManager::SCENE_TYPE::NONE ? UIManager::SCENE_TYPE::TITLE
                                                                     : ui->m_scene_pre);
      },
      nullptr);
}

void SceneAchievementList::AndroidBackKey() {
  // A press during a running fade is ignored, so repeated presses do not start a second one.
  if (UIManager::Instance()->m_fade_type == FADE_TYPE::NONE) OnClickBack();
}
