/*
 * Announces a completed theme and leads the player out of the game screen. OnEnable consumes the
 * request flag, then sets the text and the title sprite. The OK button and the back key both end
 * in BackTheme, which picks the destination first and then, at black, asks for the ad, closes the
 * popup, opens the scene and closes the game. m_leaving covers the time between the tap and the
 * next showing.
 */
#include "ui/PopupResultClearTheme.h"

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/TextImageManager.h"
#include "play/GameManager.h"
#include "services/AdManager.h"
#include "ui/ResultRules.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool PopupResultClearTheme::Bind() {
  return engine::Binder(node(), "PopupResultClearTheme")
      .Field(m_anim_title, "m_anim_title", "Title")
      .Field(m_img_theme, "m_img_theme", "Title/Theme")
      .Field(m_text_explain, "m_text_explain", "Explain")
      .Field(m_btm_ok, "m_btm_ok", "Buttons/OK")
      .Ok();
}

void PopupResultClearTheme::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupResultClearTheme::OnEnable() {
  PopupBase::OnEnable();
  m_leaving = false;
  SetTitlePlaying(m_anim_title, false);
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupResultClearTheme::SetLanguage));
  // PopupResultClearHintStage reads this flag to choose this popup. Left true, it could bring the
  // popup up again after a later hint stage.
  DataManager::Instance().uidata->m_is_show_bonus_theme_popup = false;
  SetLanguage();
  SetUI();
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
}

void PopupResultClearTheme::SetLanguage() {
  if (m_text_explain)
    m_text_explain->SetText(
        result_rules::FormatOne(TranslateManager::Instance().GetLanguageText("In_Game_Result_3rd"), ""));
}

// Called once per showing and not tied to the language event, so a language change refreshes the
// explanation text alone.
void PopupResultClearTheme::SetUI() {
  const GameThemeData* theme = DataManager::Instance().stage->m_select_theme_data;
  if (!m_img_theme) return;
  // The view does not own its characters, so it is used within this call and not stored. Without a
  // selected theme it is empty; the sprite is then cleared and the resize skipped, as there is no
  // image to take a size from.
  const std::string_view sprite =
      theme ? TextImageManager::Instance()->GetThemeText_Yellow(theme->theme) : std::string_view();
  m_img_theme->SetSprite(sprite);
  if (!sprite.empty()) m_img_theme->SetNativeSize();
}

void PopupResultClearTheme::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
  SetTitlePlaying(m_anim_title, true);
}

void PopupResultClearTheme::Close() {
  PopupBase::Close();
  SetTitlePlaying(m_anim_title, false);
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupResultClearTheme::AddButtonEvent() {
  RemoveButtonEvent();
  if (m_btm_ok) m_button_links.push_back(m_btm_ok->onClick.Connect(this, &PopupResultClearTheme::OnClickOK));
}

void PopupResultClearTheme::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupResultClearTheme::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  BackTheme();
}

void PopupResultClearTheme::AndroidBackKey() {
  // m_leaving is tested as well because OK starts the fade without touching the animation state,
  // which still reads OPEN_COMPLETE until Close.
  if (m_popup_anim_state != POPUP_ANIMATION_STATE::OPEN_COMPLETE || m_leaving) return;
  m_popup_anim_state = POPUP_ANIMATION_STATE::CLOSE_ANIMATION;
  BackTheme();
}

void PopupResultClearTheme::BackTheme() {
  // Needed besides the test in AndroidBackKey, since OnClickOK comes here directly and the button
  // stays connected until Close.
  if (m_leaving) return;
  m_leaving = true;
  // Decided now, before the fade, as the progress stands at the tap.
  const bool complete = result_rules::IsModeComplete(DataManager::Instance().stage->m_select_mode_data);
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [this, complete] {
        if (DataManager::Instance().ads)
          DataManager::Instance().ads->ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL);
        // Runs at black, after the ad request and before the scene change; this is also where the
        // button and language links end.
        Close();
        UIManager::Instance()->OpenScene(complete ? UIManager::SCENE_TYPE::TITLE
                                                  : UIManager::SCENE_TYPE::THEME_LIST);
        GameManager::Instance()->CloseGame();
      },
      nullptr);
}
