/*
 * Shows one stage as closed, open or cleared and starts it when tapped. SetData keeps the stage's
 * pointer and derives the whole look from its two flags; OnClickStage reads the same data, stores
 * the choice in DataManager and lets a fade open the game scene and start play.
 */
#include "ui/StageItem.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/GameManager.h"
#include "play/ImageNumber.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool StageItem::Bind() {
  return engine::Binder(node(), "StageItem")
      .Field(m_obj_twinkle, "m_obj_twinkle", "Twinkle")
      .Field(m_btn_stage, "m_btn_stage", "Back")
      .Field(m_obj_star, "m_obj_star", "Back/Star")
      .Field(m_obj_lock, "m_obj_lock", "Back/Lock")
      .Field(m_num_stage_index, "m_num_stage_index", "Back/Number")
      .Field(m_img_back, "m_img_back", "Back")
      .Ok();
}

void StageItem::Awake() {
  Bind();
  if (m_num_stage_index) m_num_stage_index->Init();
  // Attached once for the button's life: a recycled row keeps it, so scrolling adds no listener. A
  // button on a hidden row cannot be tapped, so it acts exactly while shown.
  if (m_btn_stage) m_click_link = m_btn_stage->onClick.Connect(this, &StageItem::OnClickStage);
}

// Picture 0 is closed, 1 open, 2 cleared. Closed is tested first, so a stage marked clear but not
// open still gets the closed one.
const std::string& StageItem::GetStageBackSprite() const {
  if (!m_stage_data || !m_stage_data->isOpen) return m_array_sprite_back[0];
  return m_stage_data->isClear ? m_array_sprite_back[2] : m_array_sprite_back[1];
}

// Null data is drawn like a closed stage: lock shown, number hidden, button off. m_stage_data is
// set first because GetStageBackSprite reads it.
void StageItem::SetData(StageSaveData* stage_data) {
  m_stage_data = stage_data;
  const bool open = stage_data && stage_data->isOpen;
  const bool clear = stage_data && stage_data->isClear;
  if (m_btn_stage) m_btn_stage->SetInteractable(open);
  if (m_img_back) m_img_back->SetSprite(GetStageBackSprite());
  if (m_num_stage_index) {
    m_num_stage_index->SetNumber(stage_data ? stage_data->index : 0);
    m_num_stage_index->node()->SetActive(open);
  }
  if (m_obj_star) m_obj_star->SetActive(clear);
  if (m_obj_lock) m_obj_lock->SetActive(!open);
  // Only a stage that can be played and is not yet cleared twinkles.
  if (m_obj_twinkle) m_obj_twinkle->SetActive(open && !clear);
}

void StageItem::OnClickStage() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  if (!m_stage_data || !m_stage_data->isOpen) return;
  DataManager& data = DataManager::Instance();
  // Set each time, because a daily mission started earlier leaves the type at DAILY.
  data.SetGameType(GAME_TYPE::NORMAL);
  // Only the stage is chosen here; the theme was already selected by the tap on its row in the
  // theme list.
  data.stage->SetSelectedStage(m_stage_data->index);
  // The stage is stored before the fade, and the callback captures nothing, so recycling this
  // button meanwhile does not change which stage starts.
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [] {
        UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::INGAME);
        GameManager::Instance()->StartGame();
      },
      nullptr);
}
