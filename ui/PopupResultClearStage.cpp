/*
 * Fills the result from the selected stage in DataManager and turns each way out into work done
 * behind a fade. The click handlers and the back key pass a callback to Leave, which lets one exit
 * through per showing. At black each callback asks for the ad, closes the popup, and then changes
 * scene and game state. Because Close waits for black, the buttons stay connected during the fade,
 * and m_leaving is what stops a second exit.
 */
#include "ui/PopupResultClearStage.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "services/AdManager.h"
#include "ui/ResultRules.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

// The ads service may be null; the request is then skipped and the exit goes on as usual.
void RequestInterstitial() {
  if (DataManager::Instance().ads)
    DataManager::Instance().ads->ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL);
}

void SetActive(engine::Button* button, bool active) {
  if (button) button->node()->SetActive(active);
}

}  // namespace

bool PopupResultClearStage::Bind() {
  return engine::Binder(node(), "PopupResultClearStage")
      .Field(m_anim_title, "m_anim_title", "Title")
      .Field(m_btn_ok, "m_btn_ok", "Buttons/OK")
      .Field(m_btn_next, "m_btn_next", "Buttons/Next")
      .Field(m_btn_restart, "m_btn_restart", "Buttons/Restart")
      .Field(m_btn_home, "m_btn_home", "Buttons/Home")
      .Field(m_text_complete, "m_text_complete", "Title/Complete")
      .Field(m_text_level, "m_text_level", "Level")
      .Field(m_text_stage, "m_text_stage", "Level/Stage")
      .Field(m_text_max_stage, "m_text_max_stage", "Level/MaxStage")
      .Field(m_text_clear_time, "m_text_clear_time", "Time/Value")
      .Field(m_img_exclamation, "m_img_exclamation", "Exclamation")
      .Ok();
}

void PopupResultClearStage::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupResultClearStage::OnEnable() {
  PopupBase::OnEnable();
  // Close does not reset this flag, so it has to happen here, or a popup shown again could not be
  // left.
  m_leaving = false;
  SetTitlePlaying(m_anim_title, false);
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupResultClearStage::SetLanguage));
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::CLEAR_POPUP);
  SetData();
  SetLanguage();
}

// Chooses the button set by comparing the stage number, counted from 1, with the number of stages
// in the theme. In a theme of 20, stage 19 gives Next, Restart and Home, while stage 20 gives OK
// alone. Without theme data the count is 0, so a stage number above 0 is treated as not the last.
void PopupResultClearStage::SetData() {
  auto& stage = *DataManager::Instance().stage;
  const int n = stage.m_select_stage_index;
  const int count = stage.m_select_theme_data ? int(stage.m_select_theme_data->save_data.stages.size()) : 0;
  const bool last = n == count;
  SetActive(m_btn_next, !last);
  SetActive(m_btn_restart, !last);
  SetActive(m_btn_home, !last);
  SetActive(m_btn_ok, last);
  if (m_img_exclamation && !m_array_sprite_exclamations.empty()) {
    // The result is used directly as an index, so it must stay below the list size. The emptiness
    // test above rules out drawing from an empty range.
    const int r = engine::Random::Range(0, int(m_array_sprite_exclamations.size()));
    m_img_exclamation->SetSprite(m_array_sprite_exclamations[size_t(r)]);
    // Has to follow SetSprite, since the size is taken from the sprite now set.
    m_img_exclamation->SetNativeSize();
  }
  // Set once per showing and not in SetLanguage, as the digits do not depend on the language. 75
  // seconds give "01:15" and 3675 give "01:01:15".
  if (m_text_clear_time) m_text_clear_time->SetText(result_rules::FormatClearTime(stage.m_play_time));
}

void PopupResultClearStage::SetLanguage() {
  const TranslateManager& tr = TranslateManager::Instance();
  auto& stage = *DataManager::Instance().stage;
  const int count = stage.m_select_theme_data ? int(stage.m_select_theme_data->save_data.stages.size()) : 0;
  if (m_text_complete) m_text_complete->SetText(tr.GetLanguageText("In_Game_Result_1st_2"));
  if (m_text_level) m_text_level->SetText(tr.GetLanguageText("In_Game_Result_1st"));
  // Stage 7 of 20 is split over two text fields, "7" and "/20".
  if (m_text_stage) m_text_stage->SetText(fmt::format("{}", stage.m_select_stage_index));
  if (m_text_max_stage) m_text_max_stage->SetText(fmt::format("/{}", count));
}

void PopupResultClearStage::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
  SetTitlePlaying(m_anim_title, true);
}

// The exits in this class call this from their fade callbacks, so the closing starts while the
// screen is black.
void PopupResultClearStage::Close() {
  PopupBase::Close();
  SetTitlePlaying(m_anim_title, false);
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupResultClearStage::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupResultClearStage::OnClickOK));
  if (m_btn_next)
    m_button_links.push_back(m_btn_next->onClick.Connect(this, &PopupResultClearStage::OnClickNext));
  if (m_btn_restart)
    m_button_links.push_back(m_btn_restart->onClick.Connect(this, &PopupResultClearStage::OnClickRestart));
  if (m_btn_home)
    m_button_links.push_back(m_btn_home->onClick.Connect(this, &PopupResultClearStage::OnClickTitle));
}

void PopupResultClearStage::RemoveButtonEvent() {
  m_button_links.clear();
}

// The template body lives in this source file, which works because its callers are here too; a
// call from another source file would not link. The callbacks capture this, so the popup must
// outlive the fade up to black.
template <class F>
void PopupResultClearStage::Leave(F at_black) {
  if (m_leaving) return;
  // Raised before the fade starts. A later tap still plays its sound, but its callback is dropped.
  m_leaving = true;
  UIManager::Instance()->ShowFadeInOut(0.5f, at_black, nullptr);
}

void PopupResultClearStage::OnClickNext() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Leave([this] {
    RequestInterstitial();
    Close();
    // The selection moves on before StartGame, so the new game begins with the next stage. SetData
    // hides Next on the last stage, so this path is not offered there.
    DataManager::Instance().stage->SetNextStage();
    GameManager::Instance()->CloseGame();
    UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::INGAME);
    GameManager::Instance()->StartGame();
  });
}

// Same path as Next, but the selected stage is left unchanged and RestartGame takes the place of
// StartGame.
void PopupResultClearStage::OnClickRestart() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Leave([this] {
    RequestInterstitial();
    Close();
    GameManager::Instance()->CloseGame();
    UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::INGAME);
    GameManager::Instance()->RestartGame();
  });
}

void PopupResultClearStage::OnClickTitle() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Leave([this] {
    RequestInterstitial();
    Close();
    // The title opens before the game is closed, whereas Next and Restart close the old game
    // before they open INGAME and start again.
    UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::TITLE);
    GameManager::Instance()->CloseGame();
  });
}

void PopupResultClearStage::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Leave([this] {
    RequestInterstitial();
    Close();
    // OK is shown after the theme's last stage, the point where the whole mode may be finished. A
    // complete mode leads to the title, otherwise to the theme list. The test runs at black, after
    // Close.
    const bool complete = result_rules::IsModeComplete(DataManager::Instance().stage->m_select_mode_data);
    UIManager::Instance()->OpenScene(complete ? UIManager::SCENE_TYPE::TITLE
                                              : UIManager::SCENE_TYPE::THEME_LIST);
    GameManager::Instance()->CloseGame();
  });
}

void PopupResultClearStage::AndroidBackKey() {
  if (m_popup_anim_state != POPUP_ANIMATION_STATE::OPEN_COMPLETE || m_leaving) return;
  // Set by hand because Close does not run until black. Without it the state would still read as
  // fully open during the fade.
  m_popup_anim_state = POPUP_ANIMATION_STATE::CLOSE_ANIMATION;
  Leave([this] {
    RequestInterstitial();
    Close();
    UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::THEME_LIST);
    GameManager::Instance()->CloseGame();
  });
}
