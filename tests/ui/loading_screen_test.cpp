// The loading screen: drawn from the first frame, its bar follows the loading wait and is full once the
// data is read; the wait itself is unchanged.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/Intro.h"
#include "ui/LoadingScreen.h"
#include "ui/MainScene.h"

namespace {

class LoadingScreenTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterMainScene();
    engine::SceneManager::Register("Intro", [](engine::Scene& scene) {
      BuildIntroScene(scene);
      BuildLoadingScreen(scene);
    });
    engine::SceneManager::Load("Intro");
    Step();
    engine::Node* view = engine::SceneManager::Active()->Find("Canvas/Loading");
    ASSERT_NE(view, nullptr);
    screen = view->GetComponent<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
  }
  LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, TheBarFillsOverTheWaitAndTheMainSceneFollows) {
  ASSERT_NE(screen->m_intro, nullptr);
  ASSERT_NE(screen->m_img_progress, nullptr);
  EXPECT_TRUE(screen->node()->Find("Logo")->IsActiveInTree());
  EXPECT_LT(screen->m_img_progress->fill_amount, 0.05f);
  StepSeconds(float(Intro::kWaitSeconds) / 2);
  EXPECT_NEAR(screen->m_img_progress->fill_amount, 0.5f, 0.05f);
  EXPECT_FALSE(screen->m_intro->IsLoaded());
  StepSeconds(float(Intro::kWaitSeconds) / 2 - 0.1f);
  EXPECT_EQ(engine::SceneManager::Active()->name(), "Intro");  // the wait stays as it was
  StepSeconds(0.3f);
  EXPECT_EQ(engine::SceneManager::Active()->name(), "Main");
}

}  // namespace
