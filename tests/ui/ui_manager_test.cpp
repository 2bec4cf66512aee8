// Screen and popup manager over test-only screens and popups: creation once, the open lists, the
// backdrop, the fade, the back key and the popup animation states.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/FadeImage.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"

namespace probe {

// A screen that counts its show, hide and back-key calls.
class ProbeScene : public SceneBase {
 public:
  int shows = 0, hides = 0, backs = 0;
  void AndroidBackKey() override { ++backs; }

 protected:
  void OnEnable() override { ++shows; }
  void OnDisable() override { ++hides; }
};
// The unqualified class names must stay as they are: the manager's scene and popup types find
// these classes by them, although they live in another namespace than the game's own.
class SceneTitle : public ProbeScene {};
class SceneThemeList : public ProbeScene {};
class SceneInGame : public ProbeScene {};
// Goes back to the screen before it, through the fade, as the real list does.
class SceneAchievementList : public ProbeScene {
 public:
  void AndroidBackKey() override {
    // Counted before the fade check, so a key press that is then ignored still shows in backs.
    ProbeScene::AndroidBackKey();
    UIManager* ui = UIManager::Instance();
    // Without this check a second press would start another fade while the first is still running.
    if (ui->m_fade_type != FADE_TYPE::NONE) return;
    // m_scene_pre is read when the callback runs at black, not when the key is pressed.
    ui->ShowFadeInOut(
        0.5f, [ui] { ui->OpenScene(ui->m_scene_pre); }, nullptr);
  }
};

// A popup that closes on the back key once open, as most popups do.
class PopupNotice : public PopupBase {
 public:
  int shows = 0;
  void AndroidBackKey() override {
    // While the open or close clip plays the key does nothing, which lets the cases see that such
    // a press is swallowed.
    if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
  }

 protected:
  void OnEnable() override {
    PopupBase::OnEnable();
    // Counts showings, not open calls: reopening a hidden popup adds one, raising a popup already
    // on screen adds none.
    ++shows;
  }
};
class PopupQuit : public PopupNotice {};
class PopupOption : public PopupNotice {};  // its template carries a subclass: never matches
class PopupOptionPlus : public PopupOption {};

}  // namespace probe

namespace {

using POPUP_TYPE = UIManager::POPUP_TYPE;
using SCENE_TYPE = UIManager::SCENE_TYPE;
using STATE = PopupBase::POPUP_ANIMATION_STATE;

// Builds a small main scene in code and writes its own templates and clips as files, so the
// manager creates probe screens and popups by its normal path. SetUp does not call Init; cases
// that open screens call it themselves, while the popup and fade cases run without it.
class UIManagerTest : public uitest::UiTest {
 protected:
  bool UseTestAssets() const override { return true; }

  void SetUp() override {
    UiTest::SetUp();
    RegisterUIComponents();
    Register<probe::SceneTitle>("SceneTitle", "Scene");
    Register<probe::SceneThemeList>("SceneThemeList", "Scene");
    Register<probe::SceneAchievementList>("SceneAchievementList", "Scene");
    Register<probe::PopupNotice>("PopupNotice", "Popup");
    Register<probe::PopupQuit>("PopupQuit", "Popup");
    // Deliberately registers the subclass under the base's template name, for the exact-class
    // case.
    Register<probe::PopupOptionPlus>("PopupOption", "Popup");
    // The clips move nothing; they only last 0.1 s and fire an event. That event carries the popup
    // to OPEN_COMPLETE or CLOSE_COMPLETE, so without it the popup would stay in its animation
    // state.
    WriteAsset("Anim/TestOpen.anim.json",
               R"({"length": 0.1, "tracks": [], "events": [{"call": "OnCompleteOpenAnimation"}]})");
    WriteAsset("Anim/TestClose.anim.json",
               R"({"length": 0.1, "tracks": [], "events": [{"call": "OnCompleteCloseAnimation"}]})");

    // Load runs this builder, so types, templates and clips must be in place before it, and
    // Instance() is read only after it, since Build creates the manager.
    engine::SceneManager::Register("UI", [this](engine::Scene& scene) { Build(scene); });
    engine::SceneManager::Load("UI");
    ui = UIManager::Instance();
  }

  // Makes a component type and a template that carries it. For "PopupQuit" in "Popup" the type is
  // Probe.PopupQuit and the file is Popup/PopupQuit.view.json.
  template <class T>
  void Register(const std::string& name, const std::string& folder) {
    const std::string type = "Probe." + name;
    engine::ComponentRegistry::RegisterType<T>(type);
    // The raw strings supply the quotes and braces: for SceneTitle the result is {"type":
    // "Probe.SceneTitle"}.
    std::string comps = R"({"type": ")" + type + R"("})";
    // Popups also need a size and an Animator whose open and close triggers name the two clips;
    // the screens have no clips and carry the probe alone.
    if (folder == "Popup")
      comps = R"({"type": "Widget", "size": [400, 400]}, )" + comps +
              R"(, {"type": "Animator", "triggers": {"open": "Anim/TestOpen", "close": "Anim/TestClose"}})";
    WriteAsset(folder + "/" + name + ".view.json",
               R"({"name": ")" + name + R"(", "components": [)" + comps + "]}");
  }

  void Build(engine::Scene& scene) {
    engine::Node* root = scene.root()->CreateChild("Main");
    auto* m = root->AddComponent<UIManager>();
    m->m_obj_background_mode = root->CreateChild("BackgroundMode");
    m->m_trans_scene_root = root->CreateChild("SceneRoot");
    m->m_trans_popup_root = root->CreateChild("PopupRoot");
    // The backdrop is a sibling of the popups, so the manager can place it directly behind the
    // topmost one by child order.
    m->m_trans_back = m->m_trans_popup_root->CreateChild("Back");
    m->m_trans_back->SetActive(false);
    engine::Node* fade = root->CreateChild("Fade");
    auto* image = fade->AddComponent<engine::Image>();
    auto* adapter = fade->AddComponent<FadeImage>();
    adapter->image = image;
    m->fadeInOut = fade->AddComponent<FadeInOut>();
    m->fadeInOut->img_fade = adapter;
    // The manager hears the fade's state changes this way, which the cases then read from
    // m_fade_type.
    m->fadeInOut->SetFadeStateReceiver(m);
    fade->SetActive(false);
    // The in-game screen is part of the scene, entered into the cache by Init.
    engine::Node* game = m->m_trans_scene_root->CreateChild("SceneInGame");
    // Switched off before the component is added, so that adding it does not count as a showing.
    game->SetActive(false);
    m->m_scene_in_game_base = game->AddComponent<probe::SceneInGame>();
  }

  // The lookup returns the base class, hence the cast. The result is null if the screen was never
  // created.
  template <class T>
  T* Scene() {
    return dynamic_cast<T*>(ui->GetScene<T>(false));
  }
  template <class T>
  T* Popup() {
    return dynamic_cast<T*>(ui->GetPopup<T>(false));
  }

  UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, InitCachesTheInGameScreenFirst) {
  ui->Init();
  ui->Init();
  // The second Init must not enter the in-game screen again, and caching it does not open it.
  ASSERT_EQ(ui->m_list_cached_scene.size(), 1u);
  EXPECT_EQ(ui->m_list_cached_scene[0], ui->m_scene_in_game_base);
  EXPECT_TRUE(ui->m_list_open_scene.empty());
}

TEST_F(UIManagerTest, FirstTitleOpening) {
  ui->Init();
  // Switched on beforehand, so the check below shows that opening the title turns it off.
  ui->m_obj_background_mode->SetActive(true);
  ui->OpenScene(SCENE_TYPE::TITLE);
  auto* title = Scene<probe::SceneTitle>();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->node()->IsActiveSelf());
  EXPECT_EQ(title->shows, 1);
  EXPECT_EQ(title->hides, 0);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::TITLE);
  EXPECT_EQ(ui->m_scene_pre, SCENE_TYPE::NONE);
  EXPECT_FALSE(ui->m_obj_background_mode->IsActiveSelf());
  EXPECT_EQ(DataManager::Instance().ads->changeSceneCount, 1);
  EXPECT_EQ(ui->m_list_open_scene, std::vector<SceneBase*>{title});
  EXPECT_EQ(title->node()->parent(), ui->m_trans_scene_root);
}

TEST_F(UIManagerTest, ScreensAreCreatedOnceAndSwitchedWithOneStepOfHistory) {
  ui->Init();
  ui->OpenScene(SCENE_TYPE::TITLE);
  ui->OpenScene(SCENE_TYPE::THEME_LIST);
  auto* title = Scene<probe::SceneTitle>();
  auto* themes = Scene<probe::SceneThemeList>();
  EXPECT_FALSE(title->node()->IsActiveSelf());
  // The in-game node was the first child of the scene root, so index 0 means that the title was
  // moved to the front when it closed.
  EXPECT_EQ(title->node()->GetSiblingIndex(), 0);
  EXPECT_TRUE(ui->m_obj_background_mode->IsActiveSelf());
  EXPECT_EQ(ui->m_scene_pre, SCENE_TYPE::TITLE);
  ui->OpenScene(SCENE_TYPE::TITLE);
  EXPECT_EQ(Scene<probe::SceneTitle>(), title);  // kept, not built again
  // The in-game screen from Init, the title and the theme list.
  EXPECT_EQ(ui->m_list_cached_scene.size(), 3u);
  EXPECT_EQ(title->shows, 2);
  EXPECT_EQ(ui->m_list_open_scene, std::vector<SceneBase*>{title});
  EXPECT_FALSE(themes->node()->IsActiveSelf());
  // Opening the current screen again hides and shows it.
  ui->OpenScene(SCENE_TYPE::TITLE);
  EXPECT_EQ(title->shows, 3);
  // Once for the theme list and once for its own reopening.
  EXPECT_EQ(title->hides, 2);
  // One for each of the four OpenScene calls, the reopening of the current screen included.
  EXPECT_EQ(DataManager::Instance().ads->changeSceneCount, 4);
}

TEST_F(UIManagerTest, MissingTemplateIsLoggedAndOpensNothing) {
  // Only this test's templates: the game's own daily list and pause popup are out of reach.
  engine::Assets::SetRoots({m_dir + "/assets"});
  // Templates already loaded from the former roots would otherwise still be found in the cache.
  engine::Templates::ClearCache();
  ui->Init();
  ui->OpenScene(SCENE_TYPE::TITLE);
  ui->OpenScene(SCENE_TYPE::DAILY_LIST);  // no template for it here
  EXPECT_TRUE(engine::Log::Seen("No Resources = Scene/SceneDailyList"));
  // The title stays: nothing was closed and the history did not move.
  auto* title = Scene<probe::SceneTitle>();
  EXPECT_EQ(ui->m_list_open_scene, std::vector<SceneBase*>{title});
  EXPECT_TRUE(title->node()->IsActiveSelf());
  EXPECT_EQ(title->hides, 0);
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::TITLE);
  EXPECT_EQ(ui->m_scene_pre, SCENE_TYPE::NONE);
  EXPECT_EQ(ui->OpenPopupByName("PopupNeverMade"), nullptr);
  EXPECT_TRUE(engine::Log::Seen("No Resources = Popup/PopupNeverMade"));
  EXPECT_TRUE(ui->m_list_open_popup.empty());
  // A failed popup must not leave the backdrop on, as it would cover the screen with nothing in
  // front of it.
  EXPECT_FALSE(ui->m_trans_back->IsActiveSelf());
  EXPECT_EQ(DataManager::Instance().ads->changeSceneCount, 1);  // only the title opened
}

TEST_F(UIManagerTest, InGameScreenOpensFromTheSceneNotFromATemplate) {
  ui->Init();
  ui->OpenScene(SCENE_TYPE::INGAME);
  EXPECT_TRUE(ui->m_scene_in_game_base->node()->IsActiveSelf());
  // No template was written for this screen, so a lookup by file would have logged a miss; Init's
  // cache entry makes that lookup needless.
  EXPECT_FALSE(engine::Log::Seen("No Resources"));
  EXPECT_TRUE(ui->m_obj_background_mode->IsActiveSelf());
}

TEST_F(UIManagerTest, AchievementListReturnsToThePreviousScreenThroughTheFade) {
  ui->Init();
  // Opened first so that it becomes m_scene_pre, the screen the list goes back to.
  ui->OpenScene(SCENE_TYPE::INGAME);
  ui->OpenScene(SCENE_TYPE::QUEST_LIST);
  auto* list = Scene<probe::SceneAchievementList>();
  ui->IsAndroidBackKey();
  EXPECT_EQ(list->backs, 1);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_IN);
  ui->IsAndroidBackKey();  // during the fade: the list ignores it
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::QUEST_LIST);
  StepSeconds(0.5f);
  Steps(2);  // the fade's own float steps may take one frame more
  EXPECT_EQ(ui->m_scene_current, SCENE_TYPE::INGAME);
  // The switch happens at black, between the two halves: the screen has already changed while the
  // fade is still clearing.
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::FADE_OUT);
  StepSeconds(0.6f);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);
  EXPECT_FALSE(ui->fadeInOut->node()->IsActiveSelf());
  EXPECT_TRUE(ui->m_scene_in_game_base->node()->IsActiveSelf());
}

TEST_F(UIManagerTest, OutOfRangePopupTypesOpenNothing) {
  ui->OpenPopup(POPUP_TYPE::NONE);
  ui->OpenPopup(static_cast<POPUP_TYPE>(16));
  ui->OpenPopup(static_cast<POPUP_TYPE>(-1));
  EXPECT_TRUE(ui->m_list_cached_popup.empty());
  // The types are turned down before a template is even looked for.
  EXPECT_FALSE(engine::Log::Seen("No Resources"));
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::NONE));
}

TEST_F(UIManagerTest, PopupStatesFromOpenToClosed) {
  auto* notice = ui->OpenPopup<probe::PopupNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_popup_anim_state, STATE::OPEN_ANIMATION);
  EXPECT_EQ(notice->shows, 1);
  EXPECT_TRUE(ui->isOpenPopup(POPUP_TYPE::POPUP_NOTICE));
  EXPECT_TRUE(ui->isOpenPopup<probe::PopupNotice>());
  ui->IsAndroidBackKey();  // swallowed while the open clip plays
  StepSeconds(0.1f);
  // The earlier key press left no trace: the popup completed its opening instead of closing.
  EXPECT_EQ(notice->m_popup_anim_state, STATE::OPEN_COMPLETE);
  ui->IsAndroidBackKey();
  EXPECT_EQ(notice->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  EXPECT_TRUE(notice->node()->IsActiveSelf());  // on screen until the close clip ends
  // The backdrop stays for as long as the closing popup is still on screen.
  EXPECT_TRUE(ui->m_trans_back->IsActiveSelf());
  StepSeconds(0.1f);
  EXPECT_EQ(notice->m_popup_anim_state, STATE::CLOSE_COMPLETE);
  EXPECT_FALSE(notice->node()->IsActiveSelf());
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::POPUP_NOTICE));
  EXPECT_FALSE(ui->m_trans_back->IsActiveSelf());
  // Opened again: the same instance, its show hook runs again.
  EXPECT_EQ(ui->OpenPopup<probe::PopupNotice>(), notice);
  EXPECT_EQ(notice->shows, 2);
  EXPECT_EQ(ui->m_list_cached_popup.size(), 1u);
}

TEST_F(UIManagerTest, BackKeyReachesOnlyTheTopmostPopup) {
  ui->Init();
  ui->OpenScene(SCENE_TYPE::TITLE);
  auto* title = Scene<probe::SceneTitle>();
  auto* notice = ui->OpenPopup<probe::PopupNotice>();
  auto* quit = ui->OpenPopup<probe::PopupQuit>();
  StepSeconds(0.1f);
  // The backdrop sits directly behind the topmost popup.
  engine::Node* root = ui->m_trans_popup_root;
  // The last child is the topmost. After the notice the order is Back, notice; after the quit
  // popup it is notice, Back, quit.
  EXPECT_EQ(root->Child(root->ChildCount() - 1), quit->node());
  EXPECT_EQ(root->Child(root->ChildCount() - 2), ui->m_trans_back);
  ui->IsAndroidBackKey();
  EXPECT_EQ(quit->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  EXPECT_EQ(notice->m_popup_anim_state, STATE::OPEN_COMPLETE);
  ui->IsAndroidBackKey();  // the closing one still takes the key, and swallows it
  EXPECT_EQ(notice->m_popup_anim_state, STATE::OPEN_COMPLETE);
  StepSeconds(0.1f);
  // The closed popup leaves the open list only when its clip ends; then the backdrop moves down
  // behind the notice.
  EXPECT_EQ(ui->m_list_open_popup, std::vector<PopupBase*>{notice});
  EXPECT_EQ(root->Child(root->ChildCount() - 1), notice->node());
  EXPECT_EQ(root->Child(root->ChildCount() - 2), ui->m_trans_back);
  ui->IsAndroidBackKey();
  EXPECT_EQ(notice->m_popup_anim_state, STATE::CLOSE_ANIMATION);
  StepSeconds(0.1f);
  EXPECT_FALSE(ui->m_trans_back->IsActiveSelf());
  EXPECT_EQ(title->backs, 0);
  ui->IsAndroidBackKey();  // no popup left: the screen gets it
  EXPECT_EQ(title->backs, 1);
}

TEST_F(UIManagerTest, OpeningAShowingPopupOnlyBringsItToTheTop) {
  auto* notice = ui->OpenPopup<probe::PopupNotice>();
  auto* quit = ui->OpenPopup<probe::PopupQuit>();
  StepSeconds(0.1f);
  EXPECT_EQ(ui->OpenPopup<probe::PopupNotice>(), notice);
  // Neither the show hook nor the open clip runs again; only the order of the open list and of the
  // nodes changes.
  EXPECT_EQ(notice->shows, 1);
  EXPECT_EQ(notice->m_popup_anim_state, STATE::OPEN_COMPLETE);
  EXPECT_EQ(ui->m_list_open_popup, (std::vector<PopupBase*>{quit, notice}));
  engine::Node* root = ui->m_trans_popup_root;
  EXPECT_EQ(root->Child(root->ChildCount() - 1), notice->node());
  EXPECT_EQ(root->Child(root->ChildCount() - 2), ui->m_trans_back);
}

TEST_F(UIManagerTest, ClosingNeverCreatedOrHiddenPopupsDoesNothing) {
  ui->ClosePopup(POPUP_TYPE::POPUP_QUIT);
  ui->ClosePopup<probe::PopupNotice>();
  // Closing by type or by class must not create the popup just to close it.
  EXPECT_TRUE(ui->m_list_cached_popup.empty());
  auto* notice = ui->OpenPopup<probe::PopupNotice>();
  StepSeconds(0.1f);
  ui->ClosePopup(POPUP_TYPE::POPUP_NOTICE);
  StepSeconds(0.1f);
  EXPECT_EQ(notice->m_popup_anim_state, STATE::CLOSE_COMPLETE);
  ui->ClosePopup(POPUP_TYPE::POPUP_NOTICE);  // hidden already
  EXPECT_EQ(notice->m_popup_anim_state, STATE::CLOSE_COMPLETE);
}

TEST_F(UIManagerTest, LookupMatchesTheExactClassOnly) {
  // "Popup/PopupOption" builds a subclass of the class the type names: it is cached but never matches.
  ui->OpenPopup(POPUP_TYPE::POPUP_OPTION);
  EXPECT_EQ(ui->m_list_cached_popup.size(), 1u);
  EXPECT_FALSE(ui->isOpenPopup(POPUP_TYPE::POPUP_OPTION));
  // A dynamic_cast would accept the subclass here; the lookup compares the exact class and returns
  // null.
  EXPECT_EQ(ui->GetPopup<probe::PopupOption>(false), nullptr);
  EXPECT_NE(ui->GetPopup<probe::PopupOptionPlus>(false), nullptr);
}

TEST_F(UIManagerTest, FadeRunsTheSwitchAtBlackAndClearsAgain) {
  int at_black = 0, at_clear = 0;
  ui->ShowFadeInOut(
      0.5f, [&] { ++at_black; }, [&] { ++at_clear; });
  EXPECT_TRUE(ui->fadeInOut->node()->IsActiveSelf());
  // Last among its siblings, so that it covers the screens and popups.
  EXPECT_EQ(ui->fadeInOut->node()->GetSiblingIndex(), ui->fadeInOut->node()->parent()->ChildCount() - 1);
  // Looks on both sides of the 0.5 s: at 0.45 s the switch has not run, at 0.55 s it has run once.
  // The last 0.6 s reaches 1.15 s, past the end of the second half.
  StepSeconds(0.45f);
  EXPECT_EQ(at_black, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(at_black, 1);
  StepSeconds(0.6f);
  EXPECT_EQ(at_clear, 1);
  EXPECT_EQ(ui->m_fade_type, FADE_TYPE::NONE);
}

}  // namespace
