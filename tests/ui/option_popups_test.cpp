// The option, pause and quit popups on the real main scene: switches that act at once, the language
// button, the sign-in against the game-service facade, leaving a stage by the back key, and the large
// banner that stands in for the normal one while the quit popup lasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "services/AdManager.h"
#include "services/LocalGameService.h"
#include "services/StoreLinks.h"
#include "ui/MainScene.h"
#include "ui/PopupOption.h"
#include "ui/PopupPause.h"
#include "ui/PopupQuit.h"
#include "ui/SceneTitle.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

using POPUP_TYPE = UIManager::POPUP_TYPE;
using SCENE_TYPE = UIManager::SCENE_TYPE;
using STATE = PopupBase::POPUP_ANIMATION_STATE;

// Opens the popups over the title or over a running stage and presses their buttons by calling the
// click handlers. Time is simulated, so a test must step past a popup's open clip before its
// buttons act.
class OptionPopupsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
    Steps(2);
    // The first launch's daily bonus stays shut: these cases are about the three popups alone.
    if (auto* title = dynamic_cast<SceneTitle*>(ui->GetScene<SceneTitle>(false)))
      engine::CancelCallsLater(title);
    engine::Log::ClearHistory();
  }
  void TearDown() override {
    engine::Device::SetOpenUrlHook(nullptr);
    // Undoes the setting of the quit test, which would otherwise carry over into later tests of
    // the same process.
    engine::App::SetQuitIgnored(false);
    UiTest::TearDown();
  }
  // Opens a popup and returns the last one in the open list, or null if none opened or it has
  // another type. Its open clip has just begun, so call OpenClip before clicking.
  template <class T>
  T* Open(POPUP_TYPE type) {
    ui->OpenPopup(type);
    return dynamic_cast<T*>(ui->m_list_open_popup.empty() ? nullptr : ui->m_list_open_popup.back());
  }
  // Steps 0.4 simulated seconds, enough for the open clip to end; buttons and the back key take
  // effect from then on.
  static void OpenClip() { StepSeconds(0.4f); }
  // Runs the handlers connected to the button without a pointer event. With none connected,
  // nothing happens.
  static void Click(engine::Button* b) { b->onClick.Invoke(); }
  // Selects mode, theme, stage and game type before the in-game screen opens and the game starts,
  // then steps until play has begun. A failed ASSERT here leaves this helper alone; the calling
  // test goes on.
  void StartStage(GAME_TYPE type) {
    auto& s = *DataManager::Instance().stage;
    s.SetSelectedMode(MODE_TYPE::CLASSIC);
    s.SetSelectedTheme(1);
    s.SetSelectedStage(3);
    DataManager::Instance().SetGameType(type);
    ui->OpenScene(SCENE_TYPE::INGAME);
    GameManager::Instance()->StartGame();
    StepSeconds(1.5f);
    ASSERT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
  }
  // Looks the key up in the current language, so the expected text is right whatever language is
  // set.
  static std::string Text(const char* key) { return TranslateManager::Instance().GetLanguageText(key); }

  UIManager* ui = nullptr;
};

TEST_F(OptionPopupsTest, MusicSwitchMutesAtOnceAndUnmutesWithoutRestarting) {
  engine::AudioSource* music = SoundManager::Instance()->source_bgm;
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->isPlaying());
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  Click(p->m_btn_bgm);  // no handler while the open clip plays
  EXPECT_TRUE(DataManager::Instance().isBGM_ON);
  OpenClip();
  Click(p->m_btn_bgm);
  EXPECT_TRUE(music->mute());
  // The default passed is 1, so a 0 can come from the stored value alone.
  EXPECT_EQ(engine::Prefs::GetInt(DataManager::KEY_GET_BGM_ON, 1), 0);
  EXPECT_EQ(p->m_img_bgm->sprite(), "toggle_bgm_off");
  EXPECT_TRUE(DataManager::Instance().isSFX_ON);  // effects untouched
  Click(p->m_btn_bgm);
  EXPECT_FALSE(music->mute());
  // The switch mutes the source and never stops it, so the music goes on from where it has got to.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(p->m_img_bgm->sprite(), "toggle_bgm_on");
  Click(p->m_btn_sfx);
  EXPECT_FALSE(DataManager::Instance().isSFX_ON);
  EXPECT_EQ(p->m_img_sfx->sprite(), "toggle_sfx_off");
  EXPECT_EQ(engine::Prefs::GetInt(DataManager::KEY_GET_SFX_ON, 1), 0);
}

TEST_F(OptionPopupsTest, LanguageButtonStepsThroughTheListAndTheLabelsFollow) {
  DataManager& hub = DataManager::Instance();
  hub.SetLanguage(SystemLanguage::English);
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  OpenClip();
  EXPECT_EQ(p->m_text_bgm->text(), "Music");
  // Two steps: English to Korean, then Korean to Spanish.
  Click(p->m_btn_language);
  Click(p->m_btn_language);
  EXPECT_EQ(hub.m_language, SystemLanguage::Spanish);
  EXPECT_EQ(engine::Prefs::GetInt(DataManager::KEY_GET_LANGUAGE, 0), int(SystemLanguage::Spanish));
  EXPECT_EQ(p->m_text_bgm->text(), Text("Sub_Option_Sample_2"));
  // The literal backs up the lookup above, which would also match if both sides fell back to the
  // same wrong text.
  EXPECT_EQ(p->m_text_bgm->text(), "Música");
  EXPECT_EQ(p->m_text_language_name->text(), "Español");
  // Jumps to the last language in the list, so that the next click has to wrap round.
  hub.SetLanguage(SystemLanguage::Portuguese);
  Click(p->m_btn_language);
  EXPECT_EQ(hub.m_language, SystemLanguage::English);  // after the last comes the first
  EXPECT_EQ(p->m_text_language->text(), "Language");
  // Closed, it no longer listens; shown again, it reads the language of that moment.
  Click(p->m_btn_back);
  StepSeconds(0.5f);
  // The popup is closed, so its label must keep the old English text until it is shown again.
  hub.SetLanguage(SystemLanguage::German);
  EXPECT_EQ(p->m_text_language->text(), "Language");
  ui->OpenPopup(POPUP_TYPE::POPUP_OPTION);
  // The pointer p is still good: a closed popup is kept, and the same object is shown again.
  EXPECT_EQ(p->m_text_language->text(), "Sprache");
}

TEST_F(OptionPopupsTest, ShowSolvedSwitchWritesItsKeyAndRaisesNoEvent) {
  int language_events = 0, sound_events = 0;
  DataManager& hub = DataManager::Instance();
  // Both counters are connected before the popup opens, so an event raised by opening it would be
  // counted too.
  const engine::Connection language_link = hub.m_event_change_language.Connect([&] { ++language_events; });
  const engine::Connection sound_link = hub.m_event_change_sound_onoff.Connect([&] { ++sound_events; });
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->m_obj_check_save->IsActiveSelf());
  OpenClip();
  Click(p->m_btn_result);
  EXPECT_FALSE(hub.isLoadClearData);
  EXPECT_FALSE(p->m_obj_check_save->IsActiveSelf());
  // Read with a default of 1, so the 0 shows that the switch was saved.
  EXPECT_EQ(engine::Prefs::GetInt(DataManager::KEY_GET_LOAD_CLEAR_DATA, 1), 0);
  EXPECT_EQ(language_events, 0);
  EXPECT_EQ(sound_events, 0);
}

TEST_F(OptionPopupsTest, FailedSignInLeavesTheCheckOffAndTheSignInLabel) {
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  OpenClip();
  // The manager is shared by the whole process, so the test compares with the count before the
  // click: one click, one attempt.
  const int attempts = GameServiceManager::Instance().LoginAttempts();
  Click(p->m_btn_login);
  StepSeconds(0.5f);
  EXPECT_EQ(GameServiceManager::Instance().LoginAttempts(), attempts + 1);
  EXPECT_FALSE(p->m_obj_check_login->IsActiveSelf());
  EXPECT_EQ(p->m_text_login->text(), Text("Sub_Option_Sample_5"));
}

TEST_F(OptionPopupsTest, SigningInAndOutWithTheLocalServiceMovesTheSwitchAtOnce) {
  GameServiceManager& service = GameServiceManager::Instance();
  // Puts a local service in place of the current one and hands over its ownership; sign-in can now
  // succeed.
  service.Init(std::make_unique<LocalGameService>(GameServiceConfig{}));
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  OpenClip();
  Click(p->m_btn_login);
  // No frame runs after the click: the local sign-in is done, and the switch has moved, before the
  // click returns.
  EXPECT_TRUE(service.IsLogin());
  EXPECT_TRUE(p->m_obj_check_login->IsActiveSelf());
  EXPECT_EQ(p->m_text_login->text(), Text("Sub_Option_Sample_4"));
  // Signed out from elsewhere while the popup is open: the listener refreshes the switch.
  service.Logout();
  EXPECT_FALSE(p->m_obj_check_login->IsActiveSelf());
  EXPECT_EQ(p->m_text_login->text(), Text("Sub_Option_Sample_5"));
}

TEST_F(OptionPopupsTest, BackKeyClosesOnlyOnceOpen) {
  auto* p = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(p, nullptr);
  // Polls the back key's action directly while the open clip still plays; the popup must stay in
  // its opening state.
  ui->IsAndroidBackKey();
  EXPECT_EQ(p->m_popup_anim_state, STATE::OPEN_ANIMATION);
  OpenClip();
  ui->IsAndroidBackKey();
  EXPECT_EQ(p->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  StepSeconds(0.5f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
}

TEST_F(OptionPopupsTest, PauseLeavesToTheListTheStageCameFrom) {
  struct Case {
    GAME_TYPE type;
    SCENE_TYPE to;
  };
  // The stage is the same in both rounds; the game type alone decides which list the player goes
  // back to.
  for (const Case& c :
       {Case{GAME_TYPE::NORMAL, SCENE_TYPE::STAGE_LIST}, Case{GAME_TYPE::DAILY, SCENE_TYPE::DAILY_LIST}}) {
    SCOPED_TRACE(int(c.type));
    StartStage(c.type);
    Back();
    auto* p =
        dynamic_cast<PopupPause*>(ui->m_list_open_popup.empty() ? nullptr : ui->m_list_open_popup.back());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_text_explain->text(), Text("In_Game_Pause_Sample"));
    OpenClip();
    // "No" leaves the stage; the next test covers "yes", which goes on playing.
    Click(p->m_btn_no);
    StepSeconds(0.55f);
    // The daily list may not be part of this build yet: then it is asked for and logged as missing.
    EXPECT_TRUE(ui->m_scene_current == c.to ||
                engine::Log::Seen(std::string("No Resources = Scene/") + UIManager::SceneClassName(c.to)));
    EXPECT_NE(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
    // Lets the close clip and the fade end, so that the next round starts with no popup open.
    StepSeconds(1);
    EXPECT_TRUE(ui->m_list_open_popup.empty());
  }
}

TEST_F(OptionPopupsTest, PauseYesGoesOnPlaying) {
  StartStage(GAME_TYPE::NORMAL);
  Back();
  ASSERT_TRUE(ui->isOpenPopup(POPUP_TYPE::POPUP_PAUSE));
  auto* p = dynamic_cast<PopupPause*>(ui->m_list_open_popup.back());
  OpenClip();
  Click(p->m_btn_yes);
  StepSeconds(0.5f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::INGAME);
  // Closing the popup has to bring the state back to play, not just take the popup away.
  EXPECT_EQ(DataManager::Instance().m_game_state, GAME_STATE::PLAY);
}

TEST_F(OptionPopupsTest, QuitPopupShowsTheBigBannerUntilItsCloseClipEnds) {
  AdManager* ads = AdManager::Instance();
  // The normal banner is shown first, so the test can see it give way to the big one and come
  // back.
  ads->ShowBanner(AdManager::BANNER_TYPE::BANNER);
  Back();
  auto* p = dynamic_cast<PopupQuit*>(ui->m_list_open_popup.empty() ? nullptr : ui->m_list_open_popup.back());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_text_explain->text(), Text("Sub_Exit_Sample"));
  EXPECT_TRUE(ads->IsBannerShown(AdManager::BANNER_TYPE::BIG_BANNER));
  EXPECT_FALSE(ads->IsBannerShown(AdManager::BANNER_TYPE::BANNER));
  OpenClip();
  std::vector<std::string> opened;
  engine::Device::SetOpenUrlHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Click(p->m_btn_more_game);
  // The hook records the link instead of opening it, and comparing the whole vector also proves it
  // was opened just once.
  EXPECT_EQ(opened, std::vector<std::string>{StoreLinks::DeveloperPageQuit()});
  EXPECT_EQ(p->m_popup_anim_state, STATE::OPEN_COMPLETE);  // it stays open
  Click(p->m_btn_cancel);
  Steps(3);  // the close clip plays: the big banner stays
  EXPECT_EQ(p->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  EXPECT_TRUE(ads->IsBannerShown(AdManager::BANNER_TYPE::BIG_BANNER));
  EXPECT_FALSE(ads->IsBannerShown(AdManager::BANNER_TYPE::BANNER));
  // The close clip is over by now. The banners change back at its end, not at the click.
  StepSeconds(0.5f);
  EXPECT_TRUE(ui->m_list_open_popup.empty());
  EXPECT_FALSE(ads->IsBannerShown(AdManager::BANNER_TYPE::BIG_BANNER));
  EXPECT_TRUE(ads->IsBannerShown(AdManager::BANNER_TYPE::BANNER));
}

TEST_F(OptionPopupsTest, QuitButtonEndsTheApp) {
  Back();
  auto* p = dynamic_cast<PopupQuit*>(ui->m_list_open_popup.back());
  ASSERT_NE(p, nullptr);
  OpenClip();
  // Has to be set before the click, which would otherwise end the test run.
  engine::App::SetQuitIgnored(true);  // the test process goes on; the quit is logged instead
  Click(p->m_btn_quit);
  EXPECT_TRUE(engine::Log::Seen("App: quit ignored"));
}

// The language button changes every text on screen at once, the popup below included, and a popup shown
// later reads the new language.
TEST_F(OptionPopupsTest, LanguageChangeReachesTextsShownNowAndLater) {
  DataManager& hub = DataManager::Instance();
  hub.SetLanguage(SystemLanguage::English);
  // Shown and closed once in English, so the kept popup holds English text. The last check then
  // proves that it reads the language again when shown.
  auto* quit = Open<PopupQuit>(POPUP_TYPE::POPUP_QUIT);
  ASSERT_NE(quit, nullptr);
  OpenClip();
  Click(quit->m_btn_cancel);
  StepSeconds(0.5f);
  // The notice type and the mode are set before the popup opens, because its text depends on them.
  hub.SetNoticeType(NOTICE_TYPE::OPEN_MODE_LACK_STAR);
  hub.stage->SetSelectedMode(MODE_TYPE::DOUBLE);
  ui->OpenPopup(POPUP_TYPE::POPUP_NOTICE);
  engine::Text* top = ui->m_list_open_popup.back()->node()->Find("Top")->GetComponent<engine::Text>();
  // A copy, since the text object itself changes with the language and is compared with this
  // later.
  const std::string english_top = top->text();
  // Opened over the notice, which stays open below and so must follow the language change too.
  auto* option = Open<PopupOption>(POPUP_TYPE::POPUP_OPTION);
  ASSERT_NE(option, nullptr);
  OpenClip();
  Click(option->m_btn_language);  // English -> Korean
  ASSERT_EQ(hub.m_language, SystemLanguage::Korean);
  EXPECT_EQ(option->m_text_language->text(), "언어");
  EXPECT_NE(top->text(), english_top);  // the notice below follows at once
  Click(option->m_btn_back);
  StepSeconds(0.5f);
  ui->OpenPopup(POPUP_TYPE::POPUP_QUIT);
  EXPECT_EQ(quit->m_text_explain->text(), "게임을 종료할까요?");
}

}  // namespace
