/*
 * Fills one achievement row from the AchievementData it is given and hands taps on it back to the
 * owner. SetData stores the pointer and redraws through SetUI, which ends in SetTextPosition for
 * rows that show progress. A tap passes the same pointer to the action given in SetSelectAction;
 * the row itself changes nothing in the achievement. It holds no copy, so the data must stay alive
 * for as long as the row can be tapped or redrawn.
 */
#include "ui/ScrollAchievementItem.h"

#include <utility>

#include "data/AchievementNode.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/TextImageManager.h"
#include "play/ImageNumber.h"
#include "ui/SoundManager.h"

bool ScrollAchievementItem::Bind() {
  return engine::Binder(node(), "ScrollAchievementItem")
      .Field(m_btn_itme, "m_btn_itme", "Back")
      .Field(m_obj_lock, "m_obj_lock", "Lock")
      .Field(m_obj_unlock, "m_obj_unlock", "Unlock")
      .Field(m_img_title, "m_img_title", "Title")
      .Field(m_rect_explain, "m_rect_explain", "Explain")
      .Field(m_img_explain, "m_img_explain", "Explain")
      .Field(m_obj_progress, "m_obj_progress", "Progress")
      .Field(m_num_current, "m_num_current", "Progress/Current")
      .Field(m_trans_slash, "m_trans_slash", "Progress/Slash")
      .Field(m_num_max, "m_num_max", "Progress/Max")
      .Field(m_num_hint, "m_num_hint", "Reward/Number")
      .Field(m_num_clear_count, "m_num_clear_count", "Collected/Number")
      .Field(m_obj_clear, "m_obj_clear", "Waiting")
      .Field(m_obj_complete, "m_obj_complete", "Complete")
      .Ok();
}

void ScrollAchievementItem::Awake() {
  Bind();
  for (ImageNumber* n : {m_num_hint, m_num_current, m_num_max, m_num_clear_count})
    if (n) n->Init();
  // Attached once for the row's life: recycled rows keep it.
  if (m_btn_itme)
    m_click_link = m_btn_itme->onClick.Connect(this, &ScrollAchievementItem::OnClickAchievement);
}

void ScrollAchievementItem::SetData(AchievementData* data) {
  m_data = data;
  SetUI();
}

void ScrollAchievementItem::SetSelectAction(std::function<void(AchievementData*)> action) {
  m_action_select_data = std::move(action);
}

// Sets both sides of each choice (shown or hidden, fixed or computed position), because a recycled
// row may last have shown another kind of achievement. With no data the row keeps the look it had.
void ScrollAchievementItem::SetUI() {
  if (!m_data) return;
  const TextImageManager* titles = TextImageManager::HasInstance() ? TextImageManager::Instance() : nullptr;
  // The type doubles as the index into the title and explanation pictures, so the enumeration and
  // those arrays must keep the same order.
  const int type = int(m_data->type);
  if (m_img_title && titles) {
    m_img_title->SetSprite(TextImageManager::At(titles->m_array_sprite_mission_title, type));
    m_img_title->SetNativeSize();
  }
  if (m_num_hint) m_num_hint->SetNumber(m_data->reward);
  if (m_num_current) m_num_current->SetNumber(m_data->current);
  if (m_num_max) m_num_max->SetNumber(m_data->max);
  if (m_num_clear_count) m_num_clear_count->SetNumber(m_data->clear_count);

  // COMPLETE shows the lock and the complete mark; CLEAR shows the open look with the waiting
  // mark; ENABLE shows the open look with the collected count.
  const bool complete = m_data->state == ACHIEVEMENT_STATE::COMPLETE;
  if (m_obj_unlock) m_obj_unlock->SetActive(!complete);
  if (m_obj_lock) m_obj_lock->SetActive(complete);
  if (m_obj_complete) m_obj_complete->SetActive(complete);
  if (m_obj_clear) m_obj_clear->SetActive(m_data->state == ACHIEVEMENT_STATE::CLEAR);
  // The collected count's group, not the digits alone, so its label goes with it.
  if (m_num_clear_count && m_num_clear_count->node()->parent())
    m_num_clear_count->node()->parent()->SetActive(m_data->state == ACHIEVEMENT_STATE::ENABLE);

  // A theme achievement has no progress numbers: its picture is looked up by mode and image name,
  // and the text sits at a fixed place.
  const bool theme = m_data->type == ACHIEVEMENT_TYPE::CLEAR_THEME;
  if (m_obj_progress) m_obj_progress->SetActive(!theme);
  if (m_img_explain && titles) {
    if (theme) {
      switch (m_data->mode) {
        case MODE_TYPE::TRICK:
          m_img_explain->SetSprite(titles->GetMissionText_Trick(m_data->img_name));
          break;
        case MODE_TYPE::DOUBLE:
          m_img_explain->SetSprite(titles->GetMissionText_Double(m_data->img_name));
          break;
        default:
          m_img_explain->SetSprite(titles->GetMissionText_Classic(m_data->img_name));
          break;
      }
      if (m_rect_explain) m_rect_explain->SetLocalPosition({-50, -35});
    } else {
      m_img_explain->SetSprite(TextImageManager::At(titles->m_array_sprite_mission_explain, type));
    }
    // Must come before SetTextPosition, which reads the width this gives the picture.
    m_img_explain->SetNativeSize();
  }
  if (!theme) SetTextPosition();
}

// Example with a current number 20 wide, a maximum 40 wide and an explanation 200 wide: the
// explanation goes to x = (20 + 30 + 40) / 2 - 50 = -5, and the progress to x = -(40 - 20 + 200 +
// 5) / 2 - 50 = -162.5. A wider explanation pushes the progress left, so the numbers and the
// picture must be set first.
void ScrollAchievementItem::SetTextPosition() {
  // The progress and the explanation stand side by side, centred together on the row's text column.
  const float c = m_num_current ? m_num_current->GetTotalWitdh() : 0;
  const float m = m_num_max ? m_num_max->GetTotalWitdh() : 0;
  const float e = m_img_explain ? m_img_explain->size.x : 0;  // the explanation's own box
  if (m_rect_explain) m_rect_explain->SetLocalPosition({(c + 30 + m) * 0.5f - 50, -35});
  if (m_obj_progress) m_obj_progress->SetLocalPosition({(m - c + e + 5) * -0.5f - 50, -35});
}

// The action receives m_data as it stands, which is null on a row that was never filled.
void ScrollAchievementItem::OnClickAchievement() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  if (m_action_select_data) m_action_select_data(m_data);
}
