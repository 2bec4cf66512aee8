// The title screen, the notice popups and the hint video route on the real main scene: the daily bonus
// delay, opening a mode with stars or without enough, the counters, the back key, what each notice says,
// and the reward's digits and order.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "data/StaticData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"
#include "ui/MainScene.h"
#include "ui/NoticeTexts.h"
#include "ui/PopupDailyBonus.h"
#include "ui/PopupHintVideo.h"
#include "ui/PopupNotice.h"
#include "ui/PopupNoticeHint.h"
#include "ui/PopupNoticeTheme.h"
#include "ui/SceneTitle.h"
#include "ui/UIManager.h"

namespace {

using POPUP_TYPE = UIManager::POPUP_TYPE;
using STATE = PopupBase::POPUP_ANIMATION_STATE;

// Each case starts on the real main scene, one step in, with the title found but its buttons still
// waiting for the daily bonus. Cases that tap a title button call Ready() first; the two about the
// wait itself do not.
class TitleTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The scene name has to be registered before Load can find it, and the manager and title are
    // fetched only after the load.
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Step();
    title = dynamic_cast<SceneTitle*>(ui->GetScene<SceneTitle>(false));
    // A fatal failure in SetUp makes googletest skip the test body, so no case runs with a null
    // title.
    ASSERT_NE(title, nullptr);
  }
  // Invokes the listeners directly, without a pointer event, so a tap counts whatever covers the
  // button, and does nothing while no handler is attached.
  static void Click(engine::Button* b) { b->onClick.Invoke(); }
  static void OpenClip() { StepSeconds(0.4f); }
  // Past the due daily bonus, so the buttons have their handlers: the first time, its die is cast and the
  // popup closed, and the hints it paid are taken back so every case starts from none.
  void Ready() {
    // An ASSERT in this helper returns from the helper only, not from the case that called it.
    StepSeconds(SceneTitle::kDailyBonusDelay + 0.5f);
    ASSERT_TRUE(title->HasButtonEvents());
    auto* bonus = Top<PopupDailyBonus>();
    // Later calls, as in the loop over star counts, leave here, so the hint reset and the log
    // clearing happen on the first call only.
    if (!bonus) return;  // taken already
    // The same button serves twice: the first press casts the die, and once the state is RESULT
    // the second press closes the popup.
    Click(bonus->m_btn_ok);
    StepSeconds(1.7f);
    ASSERT_EQ(bonus->daily_state, PopupDailyBonus::DAILY_BONUS_STATE::RESULT);
    Click(bonus->m_btn_ok);
    StepSeconds(0.5f);
    ASSERT_TRUE(ui->m_list_open_popup.empty());
    DataManager::Instance().SetHintCount(0);
    // From here on a Seen() check covers only what the case itself does, not the start-up or the
    // bonus.
    engine::Log::ClearHistory();
  }
  // Null means either that no popup is open or that the topmost one is of another class, so a null
  // result alone does not prove the list empty.
  template <class T>
  T* Top() {
    return ui->m_list_open_popup.empty() ? nullptr : dynamic_cast<T*>(ui->m_list_open_popup.back());
  }
  // A reference into the live stage data: writing isOpen through it changes what the title shows
  // at its next SetUI.
  GameModeData& Double() { return *DataManager::Instance().stage->GetModeByType(MODE_TYPE::DOUBLE); }

  UIManager* ui = nullptr;
  SceneTitle* title = nullptr;
};

TEST_F(TitleTest, ADueDailyBonusOpensHalfASecondLaterAndTheButtonsWaitForIt) {
  ASSERT_TRUE(DataManager::Instance().daily->CheckNewDailyBonus());  // a first launch is due
  EXPECT_FALSE(title->HasButtonEvents());
  EXPECT_EQ(title->btn_classic->onClick.ListenerCount(), 0);
  // Looks on both sides of the delay: 0.1 s before it nothing has happened, and the further 0.2 s
  // lands 0.1 s after it.
  StepSeconds(SceneTitle::kDailyBonusDelay - 0.1f);
  EXPECT_FALSE(title->HasButtonEvents());
  EXPECT_EQ(Top<PopupDailyBonus>(), nullptr);
  StepSeconds(0.2f);
  EXPECT_NE(Top<PopupDailyBonus>(), nullptr);
  EXPECT_TRUE(title->HasButtonEvents());
  EXPECT_EQ(title->btn_classic->onClick.ListenerCount(), 1);
  // Once the bonus is taken, a later showing attaches the buttons at once.
  DataManager::Instance().daily->GetDailyBonus(1);
  ASSERT_FALSE(DataManager::Instance().daily->CheckNewDailyBonus());
  // Opening the current screen again hides and shows it. No step follows, so the handlers must be
  // attached within this call, and a count of 1 shows that they were not added a second time.
  ui->OpenScene(UIManager::SCENE_TYPE::TITLE);
  EXPECT_TRUE(title->HasButtonEvents());
  EXPECT_EQ(title->btn_classic->onClick.ListenerCount(), 1);
}

TEST_F(TitleTest, HidingTheTitleBeforeTheBonusOpensCancelsIt) {
  ui->OpenScene(UIManager::SCENE_TYPE::INGAME);
  // One second is well past the delay, so a bonus still pending on the hidden title would have
  // opened by now.
  StepSeconds(1);
  EXPECT_EQ(Top<PopupDailyBonus>(), nullptr);
  EXPECT_EQ(title->btn_classic->onClick.ListenerCount(), 0);
}

TEST_F(TitleTest, OpeningAClosedModeWithStars) {
  struct Case {
    int stars;
    bool opens;
    int stars_after;
    NOTICE_TYPE notice;
  };
  const int price = Double().GetOpenStarCount();
  // With a price above 1, the price - 1 case is different from the case with no stars.
  ASSERT_GT(price, 1);
  // For a price of 10: 0 and 9 stars are refused and kept, 10 opens the mode and leaves 0, and 14
  // opens it and leaves 4.
  const Case cases[] = {{0, false, 0, NOTICE_TYPE::OPEN_MODE_LACK_STAR},
                        {price - 1, false, price - 1, NOTICE_TYPE::OPEN_MODE_LACK_STAR},
                        {price, true, 0, NOTICE_TYPE::OPEN_MODE_STAR},
                        {price + 4, true, 4, NOTICE_TYPE::OPEN_MODE_STAR}};
  for (const Case& c : cases) {
    // The data is set behind the title's back, so each pass closes the mode again and calls SetUI
    // before looking at the button's face.
    Double().isOpen = false;
    DataManager::Instance().SetStarCount(c.stars);
    title->SetUI();
    EXPECT_EQ(title->m_img_double->sprite(), "btn_mode_double_closed");
    // The can-open mark shows on a closed mode only when the stars held cover its price.
    EXPECT_EQ(title->m_obj_double_enable_open->IsActiveSelf(), c.stars >= price) << c.stars;
    EXPECT_FALSE(title->m_obj_double_theme_num->IsActiveSelf());
    Ready();
    Click(title->btn_double);
    EXPECT_EQ(DataManager::Instance().m_star_count, c.stars_after) << c.stars;
    EXPECT_EQ(Double().isOpen, c.opens) << c.stars;
    EXPECT_EQ(DataManager::Instance().m_notice_type, c.notice) << c.stars;
    EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);  // the screen stays either way
    // The face follows at once, while the notice is up.
    EXPECT_EQ(title->m_img_double->sprite(), c.opens ? "btn_mode_double_open" : "btn_mode_double_closed");
    EXPECT_EQ(title->m_obj_double_theme_num->IsActiveSelf(), c.opens);
    EXPECT_FALSE(title->m_obj_double_enable_open->IsActiveSelf() && c.opens);
    auto* notice = Top<PopupNotice>();
    ASSERT_NE(notice, nullptr) << c.stars;
    EXPECT_EQ(notice->m_img_title->sprite(), "notice_title_double");
    OpenClip();
    // The notice has to be gone before the next pass, so that Top finds the one opened by that
    // pass's own tap.
    Click(notice->m_btn_ok);
    StepSeconds(0.4f);
    EXPECT_TRUE(ui->m_list_open_popup.empty());
  }
  // Open now: the next tap enters the mode's theme list through the fade.
  Click(title->btn_double);
  // Relies on the last case of the table having left the mode open.
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
}

TEST_F(TitleTest, CountersShowClearedThemesAndSkipModesOutsideTheThree) {
  auto& modes = DataManager::Instance().stage->m_mode_data;
  // The first mode is taken to be the classic one: its single cleared theme must give 1 in the
  // classic counter.
  modes[0].themes[0].save_data.isClear = true;
  GameModeData stray;
  stray.mode = MODE_TYPE::NONE;
  // push_back may move the modes in memory, so pointers taken earlier could dangle. The vector
  // reference stays valid, and the double mode is looked up afresh below.
  modes.push_back(stray);
  stray.mode = MODE_TYPE::MAX;
  modes.push_back(stray);
  title->SetThemeClearInfo();
  EXPECT_EQ(title->m_num_classic_theme_clear->m_number_value, 1);
  EXPECT_EQ(title->m_num_classic_theme_max->m_number_value, int64_t(modes[0].themes.size()));
  EXPECT_EQ(title->m_num_double_theme_max->m_number_value,
            int64_t(DataManager::Instance().stage->GetModeByType(MODE_TYPE::DOUBLE)->themes.size()));
}

TEST_F(TitleTest, BackKeyAsksForTheQuitPopupButNotDuringAFade) {
  Ready();
  Click(title->btn_classic);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
  ui->IsAndroidBackKey();
  EXPECT_FALSE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_QUIT));
  // Long enough for the whole fade. The tap has led away from the title, so it is opened again
  // directly, without a fade.
  StepSeconds(1.2f);
  ui->OpenScene(UIManager::SCENE_TYPE::TITLE);
  ui->IsAndroidBackKey();
  EXPECT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_QUIT));
}

TEST_F(TitleTest, TheDailyAndAchievementDoorsFadeToTheirLists) {
  Ready();
  const struct {
    engine::Button* door;
    UIManager::SCENE_TYPE list;
  } cases[] = {{title->btn_daily, UIManager::SCENE_TYPE::DAILY_LIST},
               {title->btn_quest, UIManager::SCENE_TYPE::QUEST_LIST}};
  for (const auto& c : cases) {
    // The previous door left its list on screen, so each pass returns to the title, where the
    // handlers attach at once because the bonus is taken.
    ui->OpenScene(UIManager::SCENE_TYPE::TITLE);
    Step();
    Click(c.door);
    EXPECT_NE(ui->m_fade_type, FADE_TYPE::NONE);
    StepSeconds(1.2f);
    EXPECT_EQ(ui->m_scene_current, c.list);
    EXPECT_FALSE(title->node()->IsActiveSelf());
    EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);
  }
  // A missing template is logged with these words, so this shows that both lists could be built.
  EXPECT_FALSE(engine::Log::Seen("No Resources"));
}

TEST_F(TitleTest, NoticeTextsOfEachKind) {
  notice_texts::Facts f;
  f.stars = 3;
  f.mode_name = "DOUBLE";
  f.mode_price = 10;
  f.theme_name = "Novice";
  f.theme_price = 3;
  f.daily_name = "HARD";
  f.daily_price = 5;
  const auto lack = notice_texts::For(NOTICE_TYPE::OPEN_MODE_LACK_STAR, f);
  ASSERT_TRUE(lack);
  // The brackets belong to the tags around the number, so a 17 or 70 would not match.
  EXPECT_NE(lack->middle->find(">7<"), std::string::npos) << *lack->middle;  // 10 - 3 missing
  EXPECT_TRUE(lack->bottom.empty());
  EXPECT_FALSE(lack->open_sound);
  const auto opened = notice_texts::For(NOTICE_TYPE::OPEN_MODE_STAR, f);
  EXPECT_TRUE(opened->open_sound);
  EXPECT_NE(opened->middle->find("<color=#f4fc1f>DOUBLE</color>"), std::string::npos);
  EXPECT_NE(opened->bottom.find("10"), std::string::npos);
  const auto theme = notice_texts::For(NOTICE_TYPE::OPEN_THEME, f);
  EXPECT_FALSE(theme->middle);
  EXPECT_NE(theme->bottom.find("<color=#45F3FAFF>Novice</color>"), std::string::npos);
  const auto theme_lack = notice_texts::For(NOTICE_TYPE::OPEN_THEME_LACK_STAR, f);
  // The theme costs 3 and 3 stars are held, so the number shown is 0.
  EXPECT_NE(theme_lack->bottom.find("<color=#78FD56FF>0</color>"), std::string::npos);
  const auto already = notice_texts::For(NOTICE_TYPE::DAILY_MISSION_ALREADY, f);
  EXPECT_TRUE(already->top.empty());
  EXPECT_EQ(already->bottom_position->y, 0);  // the one line stands in the middle
  EXPECT_EQ(notice_texts::For(NOTICE_TYPE::DAILY_MISSION_OPEN, f)->top_position->y, 75);
  // These values have no notice of their own, and For returns an empty result, so callers must
  // test it before reading the texts.
  for (int reserved : {0, 2, 6, 10})
    EXPECT_FALSE(notice_texts::For(static_cast<NOTICE_TYPE>(reserved), f)) << reserved;
}

TEST_F(TitleTest, ThemeNoticeShowsTheStarsLeftAndFollowsTheLanguage) {
  auto& stage = *DataManager::Instance().stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  stage.SetSelectedTheme(2);
  DataManager::Instance().SetStarCount(0);  // spent to the last star on the theme
  // The kind is set before the popup opens, because the popup picks its texts by it when shown.
  DataManager::Instance().SetNoticeType(NOTICE_TYPE::OPEN_THEME);
  ui->OpenPopup(POPUP_TYPE::POPUP_NOTICE_THEME);
  auto* notice = Top<PopupNoticeTheme>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_num_stars->m_number_value, 0);
  EXPECT_TRUE(engine::Log::Seen("Audio: play open_mode_theme"));
  const std::string english = notice->m_text_top->text();
  DataManager::Instance().SetLanguage(SystemLanguage::German);
  EXPECT_NE(notice->m_text_top->text(), english);
  DataManager::Instance().AddStarCount(2);
  EXPECT_EQ(notice->m_num_stars->m_number_value, 2);  // follows the count while open
  // A kind that is not its own leaves it as it was.
  OpenClip();
  notice->Close();
  StepSeconds(0.4f);
  const std::string before = notice->m_text_top->text();
  DataManager::Instance().SetNoticeType(NOTICE_TYPE::OPEN_MODE_STAR);
  ui->OpenPopup(POPUP_TYPE::POPUP_NOTICE_THEME);
  // The popup is the same kept instance, so with a kind it does not handle it still carries the
  // text of its last showing.
  EXPECT_EQ(notice->m_text_top->text(), before);
}

TEST(NoticeHintDigits, OneTwoOrThreeDigits) {
  struct Case {
    int reward;
    std::array<int, 3> digit;
    std::array<bool, 3> shown;
  };
  // Digits run from the left: 10 gives 1 and 0 in the first two places, while 100 gives 1, 0, 0 in
  // all three.
  const Case cases[] = {{5, {5, 5, 0}, {true, false, false}},
                        {10, {1, 0, 0}, {true, true, false}},
                        {99, {9, 9, 0}, {true, true, false}},
                        {100, {1, 0, 0}, {true, true, true}},
                        {123, {1, 2, 3}, {true, true, true}}};
  for (const Case& c : cases) {
    const PopupNoticeHint::RewardDigits r = PopupNoticeHint::DigitsOf(c.reward);
    EXPECT_EQ(r.shown, c.shown) << c.reward;
    for (size_t i = 0; i < 3; ++i) {
      // The digit of a hidden place is not compared; for 5 only the first entry counts.
      if (c.shown[i]) {
        EXPECT_EQ(r.digit[i], c.digit[i]) << c.reward << " digit " << i;
      }
    }
  }
}

TEST_F(TitleTest, AWatchedVideoPaysFiveHintsAndTheNoticeHearsTheNewTotal) {
  Ready();
  Click(title->btn_hint_video);
  auto* video = Top<PopupHintVideo>();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->m_text_hint_ad->text(), "5 Hints");
  OpenClip();
  // No video in this build: the button pays nothing.
  Click(video->m_btn_hint_3);
  Steps(2);
  EXPECT_EQ(DataManager::Instance().m_hint_count, 0);
  // Only the video popup itself is open: no notice came up.
  EXPECT_EQ(ui->m_list_open_popup.size(), 1u);
  // A video watched to the end.
  engine::Log::ClearHistory();
  // Calls the reward callback directly in place of a finished video. Ready() left the hints at 0,
  // so the new total equals the reward.
  video->CallBackRewardedAd();
  auto* notice = Top<PopupNoticeHint>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(DataManager::Instance().m_hint_count, StaticData::hint_reward_AD);
  EXPECT_EQ(notice->m_num_current_hint->m_number_value, StaticData::hint_reward_AD);
  EXPECT_EQ(video->m_num_hint->m_number_value, StaticData::hint_reward_AD);
  EXPECT_EQ(engine::Log::CountSeen("Audio: play hint_get"), 1);  // once, when the total arrived
  // A reward of 5 has one digit, so only the first of the digit images is on.
  EXPECT_TRUE(notice->m_array_img_hint_count[0]->node()->IsActiveSelf());
  EXPECT_FALSE(notice->m_array_img_hint_count[1]->node()->IsActiveSelf());
  EXPECT_EQ(notice->m_array_img_hint_count[0]->sprite(), "digit_large_5");
  // The hint object stays hidden until the open clip has ended, and only then slides to x = 0.
  EXPECT_FALSE(notice->m_obj_hint->IsActiveSelf());
  OpenClip();
  EXPECT_TRUE(notice->m_obj_hint->IsActiveSelf());
  StepSeconds(0.8f);
  EXPECT_EQ(notice->m_trans_hint->localPosition().x, 0);  // slid in
  // The back key closes the notice alone; the video popup below must not receive it.
  ui->IsAndroidBackKey();
  StepSeconds(0.4f);
  EXPECT_EQ(Top<PopupHintVideo>(), video);  // still open underneath
}

}  // namespace
