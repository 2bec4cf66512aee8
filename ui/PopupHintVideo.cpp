/*
 * Shows the hint total and a button that plays a rewarded video, then credits the reward. Data
 * links live from OnEnable to Close and keep the count current, while button links are made when
 * the opening animation completes and dropped in Close. A tap on the video button runs
 * OnClickHint_AD, whose callback CallBackRewardedAd records the reward, opens the hint notice and
 * adds the hints; the hint event then brings the new total to SetCurrentHint.
 */
#include "ui/PopupHintVideo.h"

#include "data/DataManager.h"
#include "data/StaticData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool PopupHintVideo::Bind() {
  return engine::Binder(node(), "PopupHintVideo")
      .Field(m_btn_back, "m_btn_back", "Back")
      .Field(m_btn_hint_3, "m_btn_hint_3", "Video")
      .Field(m_text_hint_ad, "m_text_hint_ad", "Video/Label")
      .Field(m_num_hint, "m_num_hint", "Hints/Count")
      .Ok();
}

void PopupHintVideo::Awake() {
  PopupBase::Awake();
  // The result of Bind is not used, so the other methods test each pointer before touching it.
  Bind();
  if (m_num_hint) m_num_hint->Init();
}

void PopupHintVideo::OnEnable() {
  PopupBase::OnEnable();
  DataManager& hub = DataManager::Instance();
  m_data_links.clear();  // never twice
  m_data_links.push_back(hub.m_event_change_language.Connect(this, &PopupHintVideo::SetLanguage));
  m_data_links.push_back(hub.m_event_hint_count.Connect(this, &PopupHintVideo::SetCurrentHint));
  AnalyticsManager::Instance()->SendViewScene(AnalyticsManager::ANALYTICS_SCENE_TYPE::HINT_VIDEO);
  // The events cover later changes, so the label and the count are filled in once here.
  SetLanguage();
  SetCurrentHint(hub.m_hint_count);
}

void PopupHintVideo::SetLanguage() {
  // The label is a fixed text: it does not follow StaticData::hint_reward_AD, so a new reward
  // amount leaves it as it is.
  if (m_text_hint_ad) m_text_hint_ad->SetText(kHintAdLabel);
}

void PopupHintVideo::SetCurrentHint(int count) {
  if (m_num_hint) m_num_hint->SetNumber(count);
}

void PopupHintVideo::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

void PopupHintVideo::Close() {
  PopupBase::Close();
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupHintVideo::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupHintVideo::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_back) m_button_links.push_back(m_btn_back->onClick.Connect(this, &PopupHintVideo::OnClickBack));
  if (m_btn_hint_3)
    m_button_links.push_back(m_btn_hint_3->onClick.Connect(this, &PopupHintVideo::OnClickHint_AD));
}

void PopupHintVideo::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupHintVideo::OnClickBack() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupHintVideo::OnClickHint_AD() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  // The popup stays open while the video plays; only a video watched to the end pays.
  AdManager::Instance()->ShowRewarded([this] { CallBackRewardedAd(); }, nullptr,
                                      AdManager::REWARD_TYPE::REWARD);
}

void PopupHintVideo::CallBackRewardedAd() {
  DataManager& hub = DataManager::Instance();
  if (hub.achievement) hub.achievement->AddShowAD();
  AnalyticsManager::Instance()->SendGetHint(AnalyticsManager::GET_HINT_PLACE::SHOW_AD_HINT_VIDEO,
                                            StaticData::hint_reward_AD);
  // PopupNoticeHint reads this field in SetUI and SetLanguage while opening, so it has to be set
  // before OpenPopup.
  hub.uidata->m_reward_hint_count = StaticData::hint_reward_AD;
  // The notice opens first so that it hears the new total.
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE_HINT);
  hub.AddHintCount(StaticData::hint_reward_AD);
}
