/*
 * Runs the title screen: it shows each mode's progress, offers closed modes for stars and leads to
 * the other screens, popups and store pages. OnEnable either links the buttons at once or, when a
 * daily bonus is due, leaves that to the delayed call that opens the bonus popup. Star and mode
 * events both end in SetUI, which redraws from the shared data and keeps no counts of its own.
 * Mode taps meet in ClickMode, which enters, refuses or buys. OnDisable undoes the links and the
 * pending call, so each showing starts afresh.
 */
#include "ui/SceneTitle.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/ImageNumber.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "services/ShareClass.h"
#include "services/StoreLinks.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

DataManager& Hub() {
  return DataManager::Instance();
}

void ButtonSound() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
}

// Accepts null, so callers can pass a bound field without testing whether its node was found.
void SetActive(engine::Node* n, bool active) {
  if (n) n->SetActive(active);
}

void ShowCount(ImageNumber* number, int value) {
  if (number) number->SetNumber(value);
}

// Fades to black and opens `type` there.
void FadeToScene(UIManager::SCENE_TYPE type) {
  // The scene changes inside the callback so that the swap happens behind the black. The type is
  // captured by value because the callback runs after this function has returned.
  UIManager::Instance()->ShowFadeInOut(
      0.5f, [type] { UIManager::Instance()->OpenScene(type); }, nullptr);
}

}  // namespace

bool SceneTitle::Bind() {
  // Modes/Trick and Modes/Double are each bound twice, once as the button to tap and once as the
  // image whose sprite shows open or closed.
  return engine::Binder(node(), "SceneTitle")
      .Field(m_obj_trick_enable_open, "m_obj_trick_enable_open", "Modes/Trick/CanOpen")
      .Field(m_obj_double_enable_open, "m_obj_double_enable_open", "Modes/Double/CanOpen")
      .Field(m_obj_daily_enable_open, "m_obj_daily_enable_open", "Menu/Daily/Marker")
      .Field(m_img_trick, "m_img_trick", "Modes/Trick")
      .Field(m_img_double, "m_img_double", "Modes/Double")
      .Field(btn_classic, "btn_classic", "Modes/Classic")
      .Field(btn_trick, "btn_trick", "Modes/Trick")
      .Field(btn_double, "btn_double", "Modes/Double")
      .Field(btn_daily, "btn_daily", "Menu/Daily")
      .Field(btn_option, "btn_option", "Menu/Option")
      .Field(btn_share, "btn_share", "Menu/Share")
      .Field(btn_quest, "btn_quest", "Menu/Quest")
      .Field(btn_more, "btn_more", "Menu/More")
      .Field(btn_hint_video, "btn_hint_video", "Menu/HintVideo")
      .Field(btn_achievement, "btn_achievement", "Menu/Achievement")
      .Field(m_obj_double_theme_num, "m_obj_double_theme_num", "Modes/Double/Themes")
      .Field(m_obj_trick_theme_num, "m_obj_trick_theme_num", "Modes/Trick/Themes")
      .Field(m_num_classic_theme_clear, "m_num_classic_theme_clear", "Modes/Classic/Themes/Clear")
      .Field(m_num_double_theme_clear, "m_num_double_theme_clear", "Modes/Double/Themes/Clear")
      .Field(m_num_trick_theme_clear, "m_num_trick_theme_clear", "Modes/Trick/Themes/Clear")
      .Field(m_num_classic_theme_max, "m_num_classic_theme_max", "Modes/Classic/Themes/Max")
      .Field(m_num_double_theme_max, "m_num_double_theme_max", "Modes/Double/Themes/Max")
      .Field(m_num_trick_theme_max, "m_num_trick_theme_max", "Modes/Trick/Themes/Max")
      .Field(m_obj_achievement_reward_enable, "m_obj_achievement_reward_enable", "Menu/Quest/Marker")
      .Ok();
}

void SceneTitle::Awake() {
  Bind();
  // The counters are prepared here once, before the first OnEnable puts numbers into them through
  // SetUI.
  for (ImageNumber* n : {m_num_classic_theme_clear, m_num_double_theme_clear, m_num_trick_theme_clear,
                         m_num_classic_theme_max, m_num_double_theme_max, m_num_trick_theme_max})
    if (n) n->Init();
}

void SceneTitle::OnEnable() {
  DataManager& hub = Hub();
  // A due daily bonus opens first; the buttons wait for it.
  if (hub.daily && hub.daily->CheckNewDailyBonus())
    engine::CallLater(
        this, [this] { OpenDailyBonusPopup(); }, kDailyBonusDelay);
  else
    AddButtonEvent();
  // Cleared before linking, so a repeated OnEnable does not make one event call its handler
  // several times.
  m_data_links.clear();  // never twice
  m_data_links.push_back(hub.m_event_star_count.Connect(this, &SceneTitle::CallBackChangeStarCound));
  if (hub.stage) m_data_links.push_back(hub.stage->m_event_change_mode.Connect(this, &SceneTitle::SetUI));
  if (hub.achievement)
    m_data_links.push_back(
        hub.achievement->m_event_enable_reward.Connect(this, &SceneTitle::SetEnableAchievementReward));
  // Draws the present state, since the events linked above tell only of later changes.
  SetUI();
  SetActive(m_obj_achievement_reward_enable, hub.achievement && hub.achievement->CheckEnableReward());
}

void SceneTitle::OnDisable() {
  // Leaving within the bonus delay must stop the waiting call; otherwise the popup would open over
  // another screen and the buttons would be linked again after RemoveButtonEvent.
  engine::CancelCallsLater(this);
  m_data_links.clear();
  RemoveButtonEvent();
}

void SceneTitle::OpenDailyBonusPopup() {
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_DAILY_BONUS);
  // Completes what OnEnable put off: until this point taps on the title's buttons had no handler.
  AddButtonEvent();
}

void SceneTitle::AddButtonEvent() {
  // Both OnEnable and the delayed popup call lead here, and a double link would run each handler
  // twice per tap, which for a mode button could mean buying and then entering at once.
  RemoveButtonEvent();  // never twice
  if (btn_classic) m_button_links.push_back(btn_classic->onClick.Connect(this, &SceneTitle::OnClickClassic));
  if (btn_trick) m_button_links.push_back(btn_trick->onClick.Connect(this, &SceneTitle::OnClickTrick));
  if (btn_double) m_button_links.push_back(btn_double->onClick.Connect(this, &SceneTitle::OnClickDouble));
  if (btn_daily) m_button_links.push_back(btn_daily->onClick.Connect(this, &SceneTitle::OnClickDaily));
  if (btn_option) m_button_links.push_back(btn_option->onClick.Connect(this, &SceneTitle::OnClickOption));
  if (btn_share) m_button_links.push_back(btn_share->onClick.Connect(this, &SceneTitle::OnClickShare));
  if (btn_quest) m_button_links.push_back(btn_quest->onClick.Connect(this, &SceneTitle::OnClickQuest));
  if (btn_more) m_button_links.push_back(btn_more->onClick.Connect(this, &SceneTitle::OnClickMoreGame));
  if (btn_hint_video)
    m_button_links.push_back(btn_hint_video->onClick.Connect(this, &SceneTitle::OnClickHintVideo));
  if (btn_achievement)
    m_button_links.push_back(btn_achievement->onClick.Connect(this, &SceneTitle::OnClickAchievement));
  // Set even if some buttons were not found; it says that linking was done, not how many links
  // exist.
  m_button_events = true;
}

void SceneTitle::RemoveButtonEvent() {
  m_button_links.clear();
  m_button_events = false;
}

// Classic gets counters through SetThemeClearInfo but no SetButtonUI call, because it has no
// closed state to draw.
void SceneTitle::SetUI() {
  SetThemeClearInfo();
  SetButtonUI(MODE_TYPE::TRICK);
  SetButtonUI(MODE_TYPE::DOUBLE);
  SetActive(m_obj_daily_enable_open, Hub().daily && Hub().daily->IsAnyEnableDailyQuest());
}

// The count passed in is not used. SetUI reads the star count from the shared data, so that value
// must already be updated when the event is raised.
void SceneTitle::CallBackChangeStarCound(int /*star_count*/) {
  SetUI();
}

void SceneTitle::SetEnableAchievementReward(bool isEnable) {
  SetActive(m_obj_achievement_reward_enable, isEnable);
}

void SceneTitle::SetThemeClearInfo() {
  // Without stage data the counters keep whatever they showed before.
  if (!Hub().stage) return;
  for (const GameModeData& mode : Hub().stage->m_mode_data) {
    ImageNumber* clear = nullptr;
    ImageNumber* max = nullptr;
    switch (mode.mode) {
      case MODE_TYPE::CLASSIC:
        clear = m_num_classic_theme_clear, max = m_num_classic_theme_max;
        break;
      case MODE_TYPE::DOUBLE:
        clear = m_num_double_theme_clear, max = m_num_double_theme_max;
        break;
      case MODE_TYPE::TRICK:
        clear = m_num_trick_theme_clear, max = m_num_trick_theme_max;
        break;
      // These two values are not playable modes and have no counters. With every case named and no
      // default, compilers that check enum switches can point out a mode added later.
      case MODE_TYPE::NONE:
      case MODE_TYPE::MAX:
        continue;
    }
    ShowCount(clear, mode.GetClearThemeCount());
    // The maximum is the size of the theme table, so adding themes changes the display without any
    // change here.
    ShowCount(max, int(mode.themes.size()));
  }
}

void SceneTitle::SetButtonUI(MODE_TYPE mode) {
  engine::Image* face = nullptr;
  engine::Node* can_open = nullptr;
  engine::Node* counters = nullptr;
  const std::array<std::string, 2>* sprites = nullptr;
  if (mode == MODE_TYPE::DOUBLE) {
    face = m_img_double, can_open = m_obj_double_enable_open, counters = m_obj_double_theme_num;
    sprites = &m_sprite_double;
  } else if (mode == MODE_TYPE::TRICK) {
    face = m_img_trick, can_open = m_obj_trick_enable_open, counters = m_obj_trick_theme_num;
    sprites = &m_sprite_trick;
  } else {
    return;  // Classic has no closed look
  }
  // A mode that is not in the table is drawn closed, with neither the marker nor the counters,
  // because both remaining tests depend on this data.
  const GameModeData* data = Hub().stage ? Hub().stage->GetModeByType(mode) : nullptr;
  const bool open = data && data->isOpen;
  // Entry 0 of the pair is the closed picture, entry 1 the open one.
  if (face) face->SetSprite((*sprites)[open ? 1 : 0]);
  // The marker means that a tap would buy the mode now. At a price of 50 it is hidden with 49
  // stars and shown with 50, the same limit ClickMode uses. Once the mode is open it goes away and
  // the counters take its place.
  SetActive(can_open, !open && data && Hub().m_star_count >= data->GetOpenStarCount());
  SetActive(counters, open);
}

void SceneTitle::ClickMode(MODE_TYPE selected_mode) {
  DataManager& hub = Hub();
  // The selection is made before the mode is known to be open, so it changes even when the tap
  // ends in a notice. The theme list reads it when it opens.
  hub.stage->SetSelectedMode(selected_mode);
  const GameModeData* mode = hub.stage->GetModeByType(selected_mode);
  if (!mode) {
    engine::Log::Errorf("Title: no mode {} in the mode table", int(selected_mode));
    return;
  }
  if (mode->isOpen) {
    FadeToScene(UIManager::SCENE_TYPE::THEME_LIST);
    return;
  }
  // Having exactly the price is enough: with a price of 50, 49 stars end here and 50 go on to the
  // purchase.
  if (hub.m_star_count < mode->GetOpenStarCount()) {
    // Set before the popup opens, so the notice can find out which message it is to show.
    hub.SetNoticeType(NOTICE_TYPE::OPEN_MODE_LACK_STAR);
    UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE);
    return;
  }
  // Paid now; the player taps the mode again to enter it.
  hub.stage->OpenModeByStar(selected_mode);
  hub.SetNoticeType(NOTICE_TYPE::OPEN_MODE_STAR);
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_NOTICE);
  // Reached only after a purchase; entering an open mode or lacking stars has already returned
  // above.
  AnalyticsManager::Instance()->SendUseStar(selected_mode, -1);
}

// The three mode handlers differ only in the mode they pass on; whether the tap enters, buys or is
// refused is decided in ClickMode.
void SceneTitle::OnClickClassic() {
  ButtonSound();
  ClickMode(MODE_TYPE::CLASSIC);
}

void SceneTitle::OnClickDouble() {
  ButtonSound();
  ClickMode(MODE_TYPE::DOUBLE);
}

void SceneTitle::OnClickTrick() {
  ButtonSound();
  ClickMode(MODE_TYPE::TRICK);
}

void SceneTitle::OnClickDaily() {
  ButtonSound();
  FadeToScene(UIManager::SCENE_TYPE::DAILY_LIST);
}

// Leads to the game's own list through a fade. The waiting-reward marker sits on this button, not
// on the achievement button below.
void SceneTitle::OnClickQuest() {
  ButtonSound();
  FadeToScene(UIManager::SCENE_TYPE::QUEST_LIST);
}

void SceneTitle::OnClickOption() {
  ButtonSound();
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_OPTION);
}

void SceneTitle::OnClickHintVideo() {
  ButtonSound();
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_HINT_VIDEO);
}

void SceneTitle::OnClickAchievement() {
  ButtonSound();
  // Handed to the game service and not to a scene of the game, so there is no fade and the title
  // stays the current scene.
  GameServiceManager::Instance().ShowAchievement();
}

void SceneTitle::OnClickShare() {
  ButtonSound();
  ShareClass::ShareAndroidText("", StoreLinks::StorePageWeb());
}

void SceneTitle::OnClickMoreGame() {
  ButtonSound();
  engine::Device::OpenUrl(StoreLinks::DeveloperPage());
}

void SceneTitle::OnClickRating() {
  ButtonSound();
  engine::Device::OpenUrl(StoreLinks::RatingPage());
}

void SceneTitle::AndroidBackKey() {
  // During a fade a scene change is under way, and the quit popup would otherwise open in the
  // middle of it.
  if (UIManager::Instance()->m_fade_type != FADE_TYPE::NONE) return;
  // The title has no earlier screen to go back to, so the back key asks about quitting instead of
  // changing the scene.
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_QUIT);
}
