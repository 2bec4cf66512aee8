// The stage and theme result popups on the main scene: which buttons show, the texts, the popup chain,
// the exits through the fade and their back-key rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "data/ProgressRecords.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameBlockManager.h"
#include "play/GameManager.h"
#include "ui/MainScene.h"
#include "ui/PopupResultClearHintStage.h"
#include "ui/PopupResultClearStage.h"
#include "ui/PopupResultClearTheme.h"
#include "ui/ResultRules.h"
#include "ui/SceneTitle.h"
#include "ui/UIManager.h"

namespace {

using POPUP_TYPE = UIManager::POPUP_TYPE;
using STATE = PopupBase::POPUP_ANIMATION_STATE;

// Checks the result rules on plain data first, then the stage, hint and theme result popups on the
// loaded main scene. A popup case selects a stage, opens a popup, lets its open clip end and
// leaves by a button or the back key. The exit then runs through the fade: the next screen or
// popup opens at black, and a further wait lets the fade and the close clip finish. The selection,
// the bonus flags and the UIManager are shared state, so the selection and flags must be set
// before the popup opens.
TEST(ResultRules, ClearTimeText) {
  struct Case {
    int seconds;
    const char* text;
  };
  // The hours part appears from 3600 seconds on: 3599 is 59 * 60 + 59 and stays at two fields,
  // while 3725 is 3600 + 2 * 60 + 5 and gives "01:02:05".
  const Case cases[] = {{0, "00:00"}, {75, "01:15"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"}};
  for (const Case& c : cases) EXPECT_EQ(result_rules::FormatClearTime(c.seconds), c.text) << c.seconds;
}

TEST(ResultRules, FormatOneReplacesEveryPlaceholder) {
  EXPECT_EQ(result_rules::FormatOne("{0}Theme complete!", ""), "Theme complete!");
  EXPECT_EQ(result_rules::FormatOne("a{0}b{0}", "x"), "axbx");
  // Text that merely resembles the placeholder, such as another index or a lone brace, must come
  // through unchanged.
  EXPECT_EQ(result_rules::FormatOne("{1} {", "x"), "{1} {");
}

TEST(ResultRules, ModeCompleteWhenEveryThemesLastOpenStageIsCleared) {
  // Builds a theme of three stages of which the first `open` are open and the first `cleared` are
  // cleared. With theme(2, 1) stage 2 is the last open one and is not cleared, so that theme holds
  // the whole mode back.
  auto theme = [](int open, int cleared) {
    GameThemeData t;
    for (int i = 1; i <= 3; ++i) {
      StageSaveData s(i);
      s.isOpen = i <= open;
      s.isClear = i <= cleared;
      t.save_data.stages.push_back(s);
    }
    return t;
  };
  GameModeData mode;
  // An empty mode counts as complete because no theme speaks against it, whereas a null mode,
  // checked at the end, does not.
  EXPECT_TRUE(result_rules::IsModeComplete(&mode));  // no themes
  mode.themes = {theme(3, 3), theme(3, 3)};
  EXPECT_TRUE(result_rules::IsModeComplete(&mode));
  mode.themes = {theme(3, 3), theme(2, 1)};
  EXPECT_FALSE(result_rules::IsModeComplete(&mode));
  mode.themes = {theme(3, 3), theme(0, 0)};  // a theme with nothing open
  EXPECT_FALSE(result_rules::IsModeComplete(&mode));
  EXPECT_FALSE(result_rules::IsModeComplete(nullptr));
}

// Starts each popup case on the title with no bonus call pending and an empty log, and offers the
// small steps the cases are made of.
class ResultPopupTest : public uitest::UiTest {
 protected:
  // Two frames bring the title up, and only then is there a pending bonus call to cancel. The log
  // is cleared last so that the cases find just the lines they caused themselves.
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Steps(2);
    // The first launch's daily bonus stays shut: these cases are about the result popups alone.
    if (auto* title = dynamic_cast<SceneTitle*>(ui->GetScene<SceneTitle>(false)))
      engine::CancelCallsLater(title);
    engine::Log::ClearHistory();
  }
  // The popup opened `type`, or asked for it when that screen is not part of this build yet (a missing
  // template leaves the current screen in place and is logged).
  bool LedTo(UIManager::SCENE_TYPE type) const {
    // The second half accepts a matching line from anywhere in the log history, so it proves
    // something only if that screen was not asked for earlier in the same case.
    return ui->m_scene_current == type ||
           engine::Log::Seen(std::string("No Resources = Scene/") + UIManager::SceneClassName(type));
  }
  // Selects from the outside in: mode, then theme, then stage. Themes and stages count from 1, so
  // Select(1, 3) followed by Next reaches the stage that the game's log calls 1-1-4.
  void Select(int theme, int stage) {
    auto& s = *DataManager::Instance().stage;
    s.SetSelectedMode(MODE_TYPE::CLASSIC);
    s.SetSelectedTheme(theme);
    s.SetSelectedStage(stage);
  }
  template <class T>
  T* Open(POPUP_TYPE type) {
    // Returns with the open clip just begun, so the buttons have no handlers yet. The result is
    // null if nothing opened or if the topmost popup is of another type.
    ui->OpenPopup(type);
    return dynamic_cast<T*>(ui->m_list_open_popup.empty() ? nullptr : ui->m_list_open_popup.back());
  }
  // 0.4 seconds take a popup past its open clip to OPEN_COMPLETE, the state in which its buttons
  // have their handlers.
  static void OpenClip() { StepSeconds(0.4f); }
  static bool Shown(engine::Button* b) { return b->node()->IsActiveSelf(); }
  // Runs the handlers directly, without pointer input. Before the open clip has ended there are
  // none, and a click then does nothing.
  static void Click(engine::Button* b) { b->onClick.Invoke(); }
  // Through the fade to black (0.5 s and a frame of slack).
  static void ToBlack() { StepSeconds(0.55f); }

  UIManager* ui = nullptr;
};

TEST_F(ResultPopupTest, StageBeforeTheLastShowsNextRestartAndHome) {
  // Stage 39 of 40 is the last one that still has a stage after it, so it marks the edge at which
  // Next is offered.
  Select(1, 39);
  DataManager::Instance().stage->m_play_time = 75;
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Shown(p->m_btn_next));
  EXPECT_TRUE(Shown(p->m_btn_restart));
  EXPECT_TRUE(Shown(p->m_btn_home));
  EXPECT_FALSE(Shown(p->m_btn_ok));
  EXPECT_EQ(p->m_text_stage->text(), "39");
  EXPECT_EQ(p->m_text_max_stage->text(), "/40");
  EXPECT_EQ(p->m_text_clear_time->text(), "01:15");
  EXPECT_EQ(p->m_text_level->text(), TranslateManager::Instance().GetLanguageText("In_Game_Result_1st"));
  // With start position 0, rfind can match only at the beginning, so this is a prefix test:
  // whichever exclaim_0 picture the popup picked will pass.
  EXPECT_EQ(p->m_img_exclamation->sprite().rfind("exclaim_0", 0), 0u);
  EXPECT_TRUE(engine::Log::Seen("Audio: play clear_popup"));
}

TEST_F(ResultPopupTest, LastStageOfTheThemeShowsOnlyOK) {
  // Stage 40 ends the theme, so there is nothing to go on to and the three usual buttons give way
  // to OK.
  Select(1, 40);
  DataManager::Instance().stage->m_play_time = 3725;
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(Shown(p->m_btn_next));
  EXPECT_FALSE(Shown(p->m_btn_restart));
  EXPECT_FALSE(Shown(p->m_btn_home));
  EXPECT_TRUE(Shown(p->m_btn_ok));
  EXPECT_EQ(p->m_text_clear_time->text(), "01:02:05");
}

TEST_F(ResultPopupTest, ButtonsHaveHandlersOnlyBetweenOpenAndClose) {
  Select(1, 3);
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  ASSERT_NE(p, nullptr);
  // Handlers are missing until the clip ends, so a tap during the animation cannot start an exit.
  EXPECT_EQ(p->m_btn_home->onClick.ListenerCount(), 0);
  ui->IsAndroidBackKey();  // swallowed while the open clip plays
  EXPECT_EQ(p->m_popup_anim_state, STATE::OPEN_ANIMATION);
  OpenClip();
  EXPECT_EQ(p->m_popup_anim_state, STATE::OPEN_COMPLETE);
  EXPECT_EQ(p->m_btn_home->onClick.ListenerCount(), 1);
  // When the clip is done the popup's own animator is switched off and the title's runs. Close
  // needs the popup's animator again and switches it back on.
  EXPECT_TRUE(p->m_anim_title->enabled());
  EXPECT_FALSE(p->m_anim_popup->enabled());
  p->Close();
  // The handlers go as soon as Close is called, not when the close clip ends, so a late tap finds
  // nothing to run.
  EXPECT_EQ(p->m_btn_home->onClick.ListenerCount(), 0);
  EXPECT_TRUE(p->m_anim_popup->enabled());
  StepSeconds(0.3f);
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE));
  // The backdrop goes away with the last open popup.
  EXPECT_FALSE(ui->m_trans_back->IsActiveSelf());
}

TEST_F(ResultPopupTest, HomeLeavesThroughTheFadeOnceEvenWhenTappedTwice) {
  Select(1, 3);
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  OpenClip();
  // The counter rises with a screen that opens, so comparing it later shows whether the second tap
  // caused another change.
  const int scenes = DataManager::Instance().ads->changeSceneCount;
  Click(p->m_btn_home);
  // The second tap arrives while the first one's fade is running and must not queue another exit.
  Click(p->m_btn_home);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
  EXPECT_TRUE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE));  // closes only at black
  EXPECT_EQ(p->m_popup_anim_state, STATE::OPEN_COMPLETE);
  ToBlack();
  // At black two things happen together: the title opens and the popup starts its close clip,
  // hidden by the fade.
  EXPECT_EQ(p->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  EXPECT_EQ(ui->m_scene_current, UIManager::SCENE_TYPE::TITLE);
  EXPECT_EQ(DataManager::Instance().ads->changeSceneCount, scenes + 1);  // one screen opened
  // Long enough for both the fade back in and the close clip, after which no trace of the exit is
  // left.
  StepSeconds(0.6f);
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE));
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);
}

TEST_F(ResultPopupTest, BackKeyReturnsToTheThemeListAlsoAfterTheLastStage) {
  // Stage 40 shows just OK, yet the back key must still work there and lead to the same place as
  // from any earlier stage.
  Select(1, 40);
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  OpenClip();
  ui->IsAndroidBackKey();
  // This differs from the Home button, where the popup stays in OPEN_COMPLETE until the screen is
  // black.
  EXPECT_EQ(p->m_popup_anim_state, STATE::CLOSE_ANIMATION);  // at once, before the fade
  ui->IsAndroidBackKey();                                    // and a second key does nothing
  ToBlack();
  EXPECT_TRUE(LedTo(UIManager::SCENE_TYPE::THEME_LIST));
  StepSeconds(0.6f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
}

TEST_F(ResultPopupTest, NextSelectsTheFollowingStage) {
  Select(1, 3);
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  OpenClip();
  Click(p->m_btn_next);
  ToBlack();
  // The selection itself moves from 3 to 4, and the in-game screen is then opened for the new
  // stage.
  EXPECT_EQ(DataManager::Instance().stage->m_select_stage_index, 4);
  EXPECT_EQ(ui->m_scene_current, UIManager::SCENE_TYPE::INGAME);
  StepSeconds(0.6f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
}

// Next reaches a stage whose table is broken (a missing one takes the same path): the player is taken back to
// the stage list, not left on the old board with the new stage number and inert controls.
TEST_F(ResultPopupTest, NextToAStageThatCannotBeLoadedGoesBackToTheStageList) {
  // mkdtemp writes the unique name over the six X characters in place, so this must be a writable
  // array and not a pointer to a literal.
  char tmpl[] = "/tmp/hexfit-tables-XXXXXX";
  const std::string root = mkdtemp(tmpl);
  const std::string folder = root + "/Tables/mode_01/theme_01";
  ASSERT_TRUE(engine::Files::MakeDirectories(folder));
  // The JSON breaks off inside the array, so the file is found but cannot be parsed.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(folder + "/map_01_01_004.json", "{\"map_data\": [1, 2"));
  const std::vector<std::string> roots = engine::Assets::Roots();
  // The temporary root goes in front so that its one broken table is found before the real one.
  // Files it does not have still come from the usual roots behind it.
  std::vector<std::string> with_broken = {root};
  with_broken.insert(with_broken.end(), roots.begin(), roots.end());
  engine::Assets::SetRoots(with_broken);
  {
    engine::Log::ClearHistory();
    Select(1, 3);
    // The in-game screen is opened first so that the player has a board to leave. Starting from
    // the title, the check that the current screen is not INGAME would say little.
    ui->OpenScene(UIManager::SCENE_TYPE::INGAME);
    auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
    OpenClip();
    Click(p->m_btn_next);
    ToBlack();
    StepSeconds(0.6f);
    EXPECT_TRUE(engine::Log::Seen("GameManager: stage 1-1-4 cannot be loaded; back to its list"));
    EXPECT_TRUE(LedTo(UIManager::SCENE_TYPE::STAGE_LIST));
    EXPECT_NE(ui->m_scene_current, UIManager::SCENE_TYPE::INGAME);
    EXPECT_TRUE(ui->m_list_open_popup.empty());
  }
  // The roots outlive this case, so they are put back for the cases that follow. The checks in the
  // block above are EXPECTs, which do not return on failure, so a failed one does not skip this
  // line.
  engine::Assets::SetRoots(roots);
  const std::string cmd = "rm -rf '" + root + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(ResultPopupTest, HintStageLeadsToTheStageResult) {
  Select(1, 20);
  auto& flags = *DataManager::Instance().uidata;
  // The two flags decide the chain after the hint popup. With the theme flag off, it goes on to
  // the stage result.
  flags.m_is_show_bonus_stage_popup = true;
  flags.m_is_show_bonus_theme_popup = false;
  auto* hint = Open<PopupResultClearHintStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE);
  ASSERT_NE(hint, nullptr);
  // Opening the popup uses up its own flag, so the same hint reward is not announced again.
  EXPECT_FALSE(flags.m_is_show_bonus_stage_popup);
  EXPECT_EQ(hint->m_text_stage->text(), "20");
  EXPECT_TRUE(engine::Log::Seen("Audio: play hint_get"));
  OpenClip();
  Click(hint->m_btm_ok);
  // Here OK closes first and fades afterwards, the reverse of the Home button on the stage result.
  EXPECT_EQ(hint->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  StepSeconds(0.3f);  // the close clip has ended: the fade starts, the popup stays under it
  EXPECT_TRUE(hint->node()->IsActiveSelf());
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
  ToBlack();
  // At black the hint popup is finally hidden and the stage result takes its place, so the player
  // does not see the swap.
  EXPECT_FALSE(hint->node()->IsActiveSelf());
  EXPECT_EQ(hint->m_popup_anim_state, STATE::CLOSE_COMPLETE);
  EXPECT_TRUE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE));
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_THEME));
}

TEST_F(ResultPopupTest, HintStageThatCompletedTheThemeLeadsToTheThemePopup) {
  Select(1, 40);
  auto& flags = *DataManager::Instance().uidata;
  flags.m_is_show_bonus_stage_popup = true;
  // With the theme flag also set, the chain goes to the theme popup and not to the stage result.
  flags.m_is_show_bonus_theme_popup = true;
  auto* hint = Open<PopupResultClearHintStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE);
  OpenClip();
  ui->IsAndroidBackKey();  // the back key closes it like OK
  StepSeconds(0.3f);
  ToBlack();
  ASSERT_TRUE(ui->isOpenPopup(POPUP_TYPE::POPUP_RESULT_CLEAR_THEME));
  EXPECT_FALSE(hint->node()->IsActiveSelf());
  // The theme flag is used up when the theme popup opens, just as the hint popup used up its own.
  EXPECT_FALSE(flags.m_is_show_bonus_theme_popup);
  auto* theme = dynamic_cast<PopupResultClearTheme*>(ui->m_list_open_popup.back());
  ASSERT_NE(theme, nullptr);
  // The theme's name serves only as the failure message, to show which theme the sprite was looked
  // up for.
  const std::string& name = DataManager::Instance().stage->m_select_theme_data->theme;
  EXPECT_EQ(theme->m_img_theme->sprite(), "theme_yellow_00") << name;
  EXPECT_EQ(theme->m_text_explain->text(),
            result_rules::FormatOne(TranslateManager::Instance().GetLanguageText("In_Game_Result_3rd"), ""));
  // OK: back to the theme list, as the mode is far from complete.
  StepSeconds(0.6f);
  OpenClip();
  Click(theme->m_btm_ok);
  ToBlack();
  EXPECT_TRUE(LedTo(UIManager::SCENE_TYPE::THEME_LIST));
  StepSeconds(0.6f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
}

TEST_F(ResultPopupTest, ThemePopupBackKeyGoesToTheTitleOnceTheModeIsComplete) {
  Select(1, 40);
  // Changes the live save data through references. With all stages open and cleared, the last open
  // stage of each theme is cleared, so the mode counts as complete and the exit leads to the
  // title, not to the theme list.
  for (GameThemeData& t : DataManager::Instance().stage->m_select_mode_data->themes)
    for (StageSaveData& s : t.save_data.stages) s.isOpen = s.isClear = true;
  auto* theme = Open<PopupResultClearTheme>(POPUP_TYPE::POPUP_RESULT_CLEAR_THEME);
  OpenClip();
  ui->IsAndroidBackKey();
  EXPECT_EQ(theme->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  ToBlack();
  EXPECT_EQ(ui->m_scene_current, UIManager::SCENE_TYPE::TITLE);
}

}  // namespace

namespace {

TEST_F(ResultPopupTest, TextsFollowTheLanguageWhileShown) {
  Select(1, 5);
  auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  ASSERT_NE(p, nullptr);
  // The popup is not reopened: its text must change through the language event while it is on
  // screen.
  DataManager::Instance().SetLanguage(SystemLanguage::German);
  EXPECT_EQ(p->m_text_level->text(), TranslateManager::Instance().GetLanguageText("In_Game_Result_1st"));
  // The literal guards against both sides of the previous check being the same untranslated text.
  EXPECT_EQ(p->m_text_level->text(), "STUFE");
  OpenClip();
  p->Close();
  StepSeconds(0.3f);
  DataManager::Instance().SetLanguage(SystemLanguage::English);  // hidden: no longer listening
  // The German word staying after the switch back to English shows that the popup dropped its
  // listener when it was hidden.
  EXPECT_EQ(p->m_text_level->text(), "STUFE");
}

}  // namespace

namespace {

TEST_F(ResultPopupTest, RestartPlaysTheSameStageAndOkLeavesTheTheme) {
  struct Case {
    int stage;
    bool restart;  // else OK
    int stage_after;
    UIManager::SCENE_TYPE scene_after;
  };
  // Restart keeps stage 7 and returns to the board, while OK after stage 40 leaves for the theme
  // list with the selection untouched.
  const Case cases[] = {{7, true, 7, UIManager::SCENE_TYPE::INGAME},
                        {40, false, 40, UIManager::SCENE_TYPE::THEME_LIST}};
  for (const Case& c : cases) {
    Select(1, c.stage);
    auto* p = Open<PopupResultClearStage>(POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
    ASSERT_NE(p, nullptr);
    OpenClip();
    Click(c.restart ? p->m_btn_restart : p->m_btn_ok);
    ToBlack();
    EXPECT_EQ(DataManager::Instance().stage->m_select_stage_index, c.stage_after) << c.stage;
    EXPECT_TRUE(LedTo(c.scene_after)) << c.stage;
    // The popup must be fully closed before the next round opens the same one again on this scene.
    StepSeconds(0.6f);
    EXPECT_TRUE(ui->m_list_open_popup.empty()) << c.stage;
  }
}

}  // namespace

namespace {

// A restart from the stage result plays the stage again on an empty board, though the stage is now
// cleared and cleared stages are shown solved by default; opened as a list does it, the same cleared stage
// shows its solved layout and its blocks stay put.
TEST_F(ResultPopupTest, RestartOfAClearedStageStartsFromAnEmptyBoard) {
  // The case depends on this setting: with it off, a cleared stage would not be shown solved and
  // the two ways in could not be told apart.
  ASSERT_TRUE(DataManager::Instance().isLoadClearData);
  GameManager* game = GameManager::Instance();
  auto placed = [game] {
    int n = 0;
    // The comparison adds 1 for each block lying on the board, so 0 means that the board is empty.
    for (const BlockData& b : game->hexamanager->GetListBlockData()) n += b.state == BLOCK_STATE::PUT_MAP;
    return n;
  };
  Select(1, 3);
  ui->OpenScene(UIManager::SCENE_TYPE::INGAME);
  game->StartGame();
  // The start sequence has to finish before the game is in PLAY and blocks can be placed.
  StepSeconds(1.5f);
  ASSERT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
  ASSERT_TRUE(game->PlaceAllAtSolution());
  // Leaves time for the clear sequence to save the stage as cleared and to open the stage result
  // by itself, as the case does not open that popup.
  StepSeconds(4);
  ASSERT_TRUE(DataManager::Instance().stage->m_select_stage_data->isClear);
  auto* p = dynamic_cast<PopupResultClearStage*>(ui->m_list_open_popup.back());
  ASSERT_NE(p, nullptr);
  OpenClip();
  Click(p->m_btn_restart);
  ToBlack();
  StepSeconds(1.5f);
  EXPECT_EQ(DataManager::Instance().stage->m_select_stage_index, 3);
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
  EXPECT_EQ(placed(), 0);
  // Blocks that can be moved tell a real replay from the solved view, where they are locked.
  EXPECT_TRUE(game->blockmanager->m_is_enable_move_block);
  // The same cleared stage opened from the list shows how it was solved.
  game->CloseGame();
  // The same stage is still selected, but this start does not come from the Restart button, so the
  // solved layout is shown again.
  game->StartGame();
  StepSeconds(1.5f);
  EXPECT_FALSE(game->blockmanager->m_is_enable_move_block);
}

}  // namespace
