// Steady frames allocate nothing: a number refreshed with the same digit count, a count-up running, and
// the main scene idling with a result popup open (its title clip looping).
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "app/AllocationCounter.h"
#include "play/ImageNumber.h"
#include "ui/MainScene.h"
#include "ui/UIManager.h"

namespace {

class AllocationTest : public uitest::UiTest {
 protected:
  // Heap allocations made by `work`.
  template <class F>
  static uint64_t Count(F work) {
    const engine::AllocationCounter counter = hexfit::AllocationCounting();
    const uint64_t before = counter.count();
    counter.enable(true);
    work();
    counter.enable(false);
    return counter.count() - before;
  }
};

TEST_F(AllocationTest, DigitRefreshAndCountUpAllocateNothing) {
  engine::SceneManager::Register("Digits", [](engine::Scene&) {});
  engine::SceneManager::Load("Digits");
  auto* number = engine::SceneManager::Active()->root()->CreateChild("N")->AddComponent<ImageNumber>();
  number->SetSpritePrefix("digit_small_");
  number->Init();
  number->SetNumber(1000);
  Step();
  EXPECT_EQ(Count([&] {
              for (int v = 1000; v < 1100; ++v) number->SetNumber(v);
            }),
            0u);
  number->SetNumberEffect(5000);  // starting the sequence may allocate its frame; its frames may not
  EXPECT_EQ(Count([] { Steps(10); }), 0u);
}

TEST_F(AllocationTest, IdleFramesWithAPopupOpenAllocateNothing) {
  RegisterMainScene();
  engine::SceneManager::Load("Main");
  Steps(3);
  UIManager::Instance()->OpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
  StepSeconds(1.0f);  // open clip over, title loop running
  EXPECT_EQ(Count([] { Steps(60); }), 0u);
}

}  // namespace
