// The main scene as the app builds it: start-up order, the parts of its layout, the back-key poll, the
// developer keys and the title sprites.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "data/DataManager.h"
#include "engine/app/App.h"
#include "engine/app/StepFrame.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/Automation.h"
#include "engine/templates/Binder.h"
#include "kit/TextImageManager.h"
#include "ui/MainScene.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

// Loads the main scene but runs no frame, so each test decides when start-up goes on, and the log
// is not cleared after the load.
class MainSceneTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Load("Main");
    ui = UIManager::Instance();
  }
  // Holds a key for exactly one frame. The press is made from within the frame step and released
  // after it, so that a later press of the same key counts as a new one.
  static void Key(const char* name) {
    engine::StepFrame(kStep, [name] {
      engine::Input::KeyDown(name);
      return true;
    });
    engine::Input::KeyUp(name);
  }
  UIManager* ui = nullptr;
};

TEST_F(MainSceneTest, StartsOnTheTitle) {
  Step();
  EXPECT_EQ(ui->m_scene_current, UIManager::SCENE_TYPE::TITLE);
  EXPECT_FALSE(engine::Log::Seen("No Resources = Scene/SceneTitle"));
  ASSERT_EQ(ui->m_list_open_scene.size(), 1u);
  // typeid on the dereferenced pointer gives the type of the actual screen, not of the pointer.
  EXPECT_EQ(engine::ShortTypeName(typeid(*ui->m_list_open_scene[0])), "SceneTitle");
  EXPECT_FALSE(ui->m_obj_background_mode->IsActiveSelf());
  EXPECT_FALSE(ui->m_trans_back->IsActiveSelf());
  EXPECT_FALSE(ui->fadeInOut->node()->IsActiveSelf());
  ASSERT_EQ(ui->m_list_cached_scene.size(), 2u);  // the in-game screen first, then the title
  EXPECT_EQ(ui->m_list_cached_scene[0], ui->m_scene_in_game_base);
  // The in-game screen is built ahead and kept in the cache, but stays hidden while the title
  // shows.
  EXPECT_FALSE(ui->m_scene_in_game_base->node()->IsActiveSelf());
  EXPECT_FALSE(DataManager::Instance().stage->m_mode_data.empty());  // loaded on the way in
  Step();
  // The backdrop sits in the popup root, the fade above everything.
  EXPECT_EQ(ui->m_trans_back->parent(), ui->m_trans_popup_root);
  engine::Node* canvas = ui->fadeInOut->node()->parent();
  EXPECT_NE(canvas->Find("Tutorial"), nullptr);
  // Sibling order is the stacking order: screens lowest, then the tutorial, then the popups.
  EXPECT_LT(canvas->Find("SceneRoot")->GetSiblingIndex(), canvas->Find("Tutorial")->GetSiblingIndex());
  EXPECT_LT(canvas->Find("Tutorial")->GetSiblingIndex(), canvas->Find("PopupRoot")->GetSiblingIndex());
}

TEST_F(MainSceneTest, SoundSourcesAndTitleSpritesComeWithTheScene) {
  Step();
  SoundManager* sound = SoundManager::Instance();
  EXPECT_NE(sound->source_bgm, nullptr);
  EXPECT_NE(sound->m_source_button, nullptr);
  EXPECT_NE(sound->m_source_theme_clear, nullptr);
  EXPECT_EQ(sound->m_array_source_clear_effect_block.size(), 3u);
  EXPECT_TRUE(sound->source_bgm->loop);

  const TextImageManager* titles = TextImageManager::Instance();
  // A title's name is looked up and the result is the name of its sprite. Each table has its own
  // numbering: "Junior" is 15 among the brown theme titles but 00 among the double missions.
  EXPECT_EQ(titles->GetThemeText_Brown("Junior"), "theme_brown_15");
  EXPECT_EQ(titles->GetThemeText_Yellow("Very Easy"), "theme_yellow_00");
  EXPECT_EQ(titles->GetMissionText_Double("Junior"), "mission_double_00");
  EXPECT_EQ(titles->GetMissionText_Classic("Novice2"), "mission_classic_16");
  EXPECT_EQ(titles->GetMissionText_Trick("Senior"), "mission_trick_02");
  // A name that the asked table lacks gives an empty string, even if another table has it.
  EXPECT_EQ(titles->GetMissionText_Trick("Very Easy"), "");
  EXPECT_EQ(titles->GetThemeText_Brown("junior"), "");  // exact, case-sensitive
  EXPECT_EQ(titles->m_array_sprite_mission_title.size(), 4u);
}

TEST_F(MainSceneTest, EscapeGoesToTheTopmostPopup) {
  Steps(2);
  Key("Escape");  // no popup open: the title asks whether to quit
  ASSERT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_QUIT));
  // Opened over the quit popup, so two are open and the key has to pick the last one in the list.
  ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);  // as the developer key F6 does
  Steps(1);
  ASSERT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE));
  EXPECT_TRUE(ui->m_trans_back->IsActiveSelf());
  PopupBase* popup = ui->m_list_open_popup.back();
  // Lets the open clip end, as the popup does not close by the key before that.
  StepSeconds(0.4f);
  ASSERT_EQ(popup->m_popup_anim_state, PopupBase::POPUP_ANIMATION_STATE::OPEN_COMPLETE);
  Key("Escape");
  EXPECT_EQ(popup->m_popup_anim_state, PopupBase::POPUP_ANIMATION_STATE::CLOSE_ANIMATION);
  // Closing this result popup also starts a fade, unlike closing a plain popup such as the
  // options.
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
}

TEST_F(MainSceneTest, DeveloperKeysOpenEachResultPopup) {
  if (!engine::App::DeveloperEntries())
    GTEST_SKIP() << "needs the developer keys: configure with -DHEXFIT_DEVELOPER_ENTRIES=ON";
  Steps(2);
  // The two keys are pressed without closing anything between them, so the second popup stacks on
  // the first and two are open.
  Key("F7");
  EXPECT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE));
  Key("F8");
  EXPECT_TRUE(ui->isOpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_THEME));
  EXPECT_EQ(ui->m_list_open_popup.size(), 2u);
  EXPECT_FALSE(engine::Log::Seen("No Resources = Popup"));
}

// Every value the main scene publishes for scripts, and every screen's subscription, goes when the scene
// goes: the data changes after it reach nothing that is gone (the debug preset's sanitizers watch this).
TEST_F(MainSceneTest, ScriptStatesAndSubscriptionsGoWithTheScene) {
  Step();
  const char* names[] = {"ui.scene", "ui.stage", "ui.stars", "ui.backdrop", "ui.stage_buttons"};
  // Checks first that the states exist; without this the search after the scene change would pass
  // even if nothing had ever been published.
  for (const char* name : names) EXPECT_TRUE(engine::Automation::State(name).has_value()) << name;
  // An empty scene: loading it takes the main scene away and publishes nothing in its place.
  engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
  engine::SceneManager::Load("Elsewhere");
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveName(), "Elsewhere");
  const nlohmann::json dump = engine::Automation::Dump();
  for (const auto& [name, value] : dump["state"].items())
    EXPECT_NE(name.rfind("ui.", 0), 0u) << name << " outlived the main scene";
  DataManager& hub = DataManager::Instance();
  EXPECT_EQ(hub.m_event_star_count.ListenerCount(), 0);
  EXPECT_EQ(hub.m_event_hint_count.ListenerCount(), 0);
  // Adding one makes sure the value really changes. Any listener left behind would now be called
  // on an object that is gone.
  hub.SetStarCount(hub.m_star_count + 1);
  hub.SetHintCount(hub.m_hint_count + 1);
  hub.m_event_change_language.Invoke();
  Step();
}

}  // namespace
