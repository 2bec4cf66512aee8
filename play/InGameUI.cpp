/*
 * Runs the in-game HUD: it shows the stage, theme, star and hint values held by the data hub and
 * turns button clicks into game actions. Bind finds the widgets once; OnEnable then connects
 * buttons and data events and fills in the current values, and OnDisable drops both sets of links.
 * Every click handler first checks for the PLAY state, so clicks during the start and end effects
 * do nothing. GameManager drives the title slide and the idle nudge from outside.
 */
#include "play/InGameUI.h"

#include "data/DataManager.h"
#include "data/StaticData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/TweenPosition.h"
#include "play/GameManager.h"
#include "play/ImageNumber.h"
#include "play/PlayBridge.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace {

DataManager& Hub() {
  return DataManager::Instance();
}
bool Playing() {
  return Hub().m_game_state == GAME_STATE::PLAY;
}

// Gives null both for a missing path and for a node without that component, so the result has to
// be tested before use. The root itself must not be null.
template <class T>
T* At(engine::Node* root, const char* path) {
  engine::Node* n = root->Find(path);
  return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace

// Called from Awake and OnEnable, so the widgets are there whichever runs first; m_bound makes
// later calls free. Widgets that are not found stay null, and the methods using them skip them.
void InGameUI::Bind() {
  if (m_bound) return;
  m_bound = true;
  engine::Node* r = node();
  m_obj_title = r->Find("Title");
  m_twp_level = m_obj_title ? m_obj_title->GetComponent<TweenPosition>() : nullptr;
  m_num_stage = At<ImageNumber>(r, "Title/StageNumber");
  m_img_theme = At<engine::Image>(r, "Title/Theme");
  m_rect_theme = m_img_theme;
  m_text_theme = At<engine::Text>(r, "Title/ThemeText");
  m_btn_back = At<engine::Button>(r, "Top/Back");
  m_btn_option = At<engine::Button>(r, "Top/Option");
  m_trans_star = r->Find("Top/Star/Icon");
  m_num_star = At<ImageNumber>(r, "Top/Star/Number");
  m_btn_reset = At<engine::Button>(r, "Bottom/Reset");
  m_btn_ad = At<engine::Button>(r, "Bottom/Ad");
  m_btn_hint = At<engine::Button>(r, "Bottom/Hint");
  m_obj_hint_anim = r->Find("Bottom/Hint/Nudge");
  m_anim_hint = m_obj_hint_anim ? m_obj_hint_anim->GetComponent<engine::Animator>() : nullptr;
  m_trans_hint_ani = m_obj_hint_anim;
  m_num_hint_count = At<ImageNumber>(r, "Bottom/Hint/Count");
  m_btn_quest = At<engine::Button>(r, "Bottom/Quest");
  m_obj_new_quest = r->Find("Bottom/Quest/New");
  // The digit rows are initialised here, before OnEnable sends them their first values.
  for (ImageNumber* n : {m_num_hint_count, m_num_star, m_num_stage})
    if (n) n->Init();
  if (!m_btn_back || !m_btn_hint || !m_btn_reset)
    engine::Log::Error("InGameUI: the HUD layout lacks buttons");
}

void InGameUI::Awake() {
  Bind();
}

// The events report later changes only, so the current values are also pushed by hand; otherwise
// the HUD would show old numbers after being hidden.
void InGameUI::OnEnable() {
  Bind();
  AddButtonEvent();
  ChangeStageData();
  if (m_data_links.empty()) {
    m_data_links.push_back(Hub().stage->m_event_change_stage.Connect(this, &InGameUI::ChangeStageData));
    m_data_links.push_back(Hub().m_event_hint_count.Connect(this, &InGameUI::ChangeHintCount));
    m_data_links.push_back(Hub().m_event_star_count.Connect(this, &InGameUI::ChangeStarCount));
    m_data_links.push_back(
        Hub().achievement->m_event_enable_reward.Connect(this, &InGameUI::SetEnableAchievementReward));
  }
  ChangeHintCount(Hub().m_hint_count);
  ChangeStarCount(Hub().m_star_count);
  ChangeStageData();
  SetEnableAchievementReward(Hub().achievement->CheckEnableReward());
}

void InGameUI::OnDisable() {
  RemoveButtonEvent();
  m_data_links.clear();
}

void InGameUI::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_back) m_button_links.push_back(m_btn_back->onClick.Connect(this, &InGameUI::OnClickBack));
  if (m_btn_option) m_button_links.push_back(m_btn_option->onClick.Connect(this, &InGameUI::OnClickOption));
  if (m_btn_reset) m_button_links.push_back(m_btn_reset->onClick.Connect(this, &InGameUI::OnClickReset));
  if (m_btn_ad) m_button_links.push_back(m_btn_ad->onClick.Connect(this, &InGameUI::OnClickAd));
  if (m_btn_hint) m_button_links.push_back(m_btn_hint->onClick.Connect(this, &InGameUI::OnClickHint));
  if (m_btn_quest) m_button_links.push_back(m_btn_quest->onClick.Connect(this, &InGameUI::OnClickQuest));
}

void InGameUI::RemoveButtonEvent() {
  m_button_links.clear();
}

void InGameUI::OnClickBack() {
  if (!Playing()) return;
  play_bridge::PlayUISound(SOUND_UI_TYPE::CANCEL);
  // The scene change and CloseGame wait for the fade's callback, so the board is not swapped in
  // full view. A daily game returns to its own list.
  play_bridge::ShowFadeInOut(0.5f, [] {
    play_bridge::OpenScene(Hub().m_game_type == GAME_TYPE::DAILY ? SCENE_TYPE::DAILY_LIST
                                                                 : SCENE_TYPE::STAGE_LIST);
    GameManager::Instance()->CloseGame();
  });
}

void InGameUI::OnClickOption() {
  if (!Playing()) return;
  play_bridge::PlayUISound(SOUND_UI_TYPE::OK);
  play_bridge::OpenPopup(POPUP_TYPE::POPUP_OPTION);
}

void InGameUI::OnClickReset() {
  if (!Playing()) return;
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::BLOCK_RESET);
  play_bridge::PlayUISound(SOUND_UI_TYPE::OK);
  GameManager::Instance()->ReSetAllBlocks();
}

// Availability is checked before the click sound, so a press with no ad ready does nothing at all.
// The hints are granted in the callback, not on the click.
void InGameUI::OnClickAd() {
  if (!Playing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads->IsEnableRewardAds(AdManager::REWARD_TYPE::REWARD)) return;
  play_bridge::PlayUISound(SOUND_UI_TYPE::OK);
  ads->ShowRewarded([this] { CallBackRewardedAds(); }, nullptr, AdManager::REWARD_TYPE::REWARD);
}

// One constant feeds both the analytics report and the hint count, which keeps the reported reward
// equal to the granted one.
void InGameUI::CallBackRewardedAds() {
  Hub().achievement->AddShowAD();
  AnalyticsManager::Instance()->SendGetHint(AnalyticsManager::GET_HINT_PLACE::SHOW_AD_INGAME,
                                            StaticData::hint_reward_AD);
  Hub().AddHintCount(StaticData::hint_reward_AD);
  play_bridge::OpenPopup(POPUP_TYPE::POPUP_REWARD);
}

// A hint is charged only after ShowHintBlock has found a block. With 3 hints and nothing to point
// at the count stays 3; with 0 the video popup opens instead.
void InGameUI::OnClickHint() {
  if (!Playing()) return;
  play_bridge::PlayUISound(SOUND_UI_TYPE::OK);
  if (Hub().m_hint_count <= 0) {
    play_bridge::OpenPopup(POPUP_TYPE::POPUP_HINT_VIDEO);
    return;
  }
  if (GameManager::Instance()->ShowHintBlock()) {
    Hub().AddHintCount(-1);
    AnalyticsManager::Instance()->SendUseHint(1);
  }
}

// Unlike the back button, this does not call CloseGame, so the stage stays open behind the quest
// list.
void InGameUI::OnClickQuest() {
  if (!Playing()) return;
  play_bridge::ShowFadeInOut(0.5f, [] { play_bridge::OpenScene(SCENE_TYPE::QUEST_LIST); });
}

void InGameUI::ChangeStarCount(int star) {
  if (!m_num_star) return;
  m_num_star->SetNumber(star);
  // The icon moves left as the number widens, keeping it beside the digits: a width of 26 puts it
  // at x 44, a width of 52 at x 18.
  if (m_trans_star) m_trans_star->SetLocalPosition({70.0f - m_num_star->GetTotalWitdh(), 0});
}

// Without selected stage or theme data the previous number or title is kept. The theme picture and
// the written name exclude each other: an empty sprite name hides the picture and shows the text.
void InGameUI::ChangeStageData() {
  auto& stage = *Hub().stage;
  if (m_obj_title) m_obj_title->SetActive(Hub().m_game_type == GAME_TYPE::NORMAL);
  if (stage.m_select_stage_data && m_num_stage) m_num_stage->SetNumber(stage.m_select_stage_index);
  if (stage.m_select_theme_data) {
    // Theme title sprites come with the sprite texts; until a theme has one its name is written out.
    const std::string sprite = play_bridge::ThemeTitleSprite(stage.m_select_theme_data->theme);
    if (m_img_theme) {
      m_img_theme->SetSprite(sprite);
      m_img_theme->node()->SetActive(!sprite.empty());
    }
    if (m_text_theme) {
      m_text_theme->SetText(stage.m_select_theme_data->theme);
      m_text_theme->node()->SetActive(sprite.empty());
    }
  }
  if (m_img_theme && m_img_theme->HasSprite()) {
    // The native size is restored first so that scaling starts from the sprite's own proportions.
    // A 200 x 40 sprite becomes 160 x 32; the height check avoids dividing by zero.
    m_img_theme->SetNativeSize();
    const engine::Vec2 native = m_img_theme->size;
    if (native.y > 0) m_img_theme->size = {32.0f / native.y * native.x, 32.0f};
  }
}

// Puts the title at the start of its slide; ShowStartEffect plays it later, when the start
// sequence begins.
void InGameUI::InitStartEffect() {
  if (m_twp_level) m_twp_level->ResetStart();
}

void InGameUI::ShowStartEffect() {
  // A daily game hides the title: nothing to slide in.
  if (m_twp_level && m_twp_level->IsLive()) m_twp_level->Play();
}

// With no hints left the nudge stays off even when idle, since there is nothing to spend.
void InGameUI::ShowHintAnimation(bool isActive) {
  const bool run = isActive && Hub().m_hint_count != 0;
  if (m_anim_hint) m_anim_hint->SetEnabled(run);
  if (m_obj_hint_anim) {
    // Off and on again restarts the nudge; while it does not run its glow stays hidden.
    m_obj_hint_anim->SetActive(false);
    if (run) m_obj_hint_anim->SetActive(true);
  }
  // Returns the node to its resting place, so a nudge stopped partway leaves no offset behind.
  if (m_trans_hint_ani) m_trans_hint_ani->SetLocalPosition({0, 0});
}

void InGameUI::ChangeHintCount(int hint_count) {
  if (m_num_hint_count) m_num_hint_count->SetNumber(hint_count);
}

void InGameUI::SetEnableAchievementReward(bool isEnable) {
  if (m_obj_new_quest) m_obj_new_quest->SetActive(isEnable);
}
