// Pointer dispatch: which node takes a press, where events bubble, when a drag begins, what counts as a
// click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Node;
using engine::PointerEventData;
using engine::Vec2;

// Appends "tag:event " to a string that all recorders of a test share, so one comparison checks
// both which nodes were told and in what order. `log` must be set before the first event, since
// Note writes through it unchecked.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
  std::string* log = nullptr;
  std::string tag;
  // Overwritten by every event, so it holds the press node of the latest one.
  Node* last_press_node = nullptr;
  void Note(const char* what, PointerEventData& e) {
    *log += tag + ":" + what + " ";
    last_press_node = e.press_node;
  }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

class InputTest : public ::testing::Test {
 protected:
  // The scene has to be loaded before the canvas is made, because the canvas hangs from the active
  // scene's root. Tests that need another drag threshold set it themselves after this.
  void SetUp() override {
    engine::Canvas::SetScreenSize(720, 1280);  // one pixel per layout unit
    engine::Input::Reset();
    engine::Input::SetDragThreshold(10);
    engine::SceneManager::Register("Input", [](engine::Scene&) {});
    engine::SceneManager::Load("Input");
    canvas = engine::Canvas::CreateRoot(engine::SceneManager::Active()->root());
  }
  void TearDown() override {
    // Input is reset while the scene's nodes still exist, and only then is the scene shut down.
    engine::Input::Reset();
    engine::SceneManager::Shutdown();
  }
  // A 100x100 image at `at` (world) with a recorder named `tag`.
  Node* Box(Node* parent, const std::string& tag, Vec2 at, bool record = true) {
    Node* n = parent->CreateChild(tag);
    n->SetWorldPosition(at);
    n->AddComponent<engine::Image>()->size = {100, 100};
    if (record) {
      auto* r = n->AddComponent<Recorder>();
      // Points into the fixture, which outlives the nodes: TearDown shuts the scene down before
      // `log` is destroyed.
      r->log = &log;
      r->tag = tag;
    }
    return n;
  }
  static engine::Image& ImageOf(Node* n) {
    auto* img = n->GetComponent<engine::Image>();
    if (!img) std::abort();  // every box has one
    return *img;
  }
  // Pointer events take screen positions while Raycast takes world ones, so tests convert only for
  // the former.
  static Vec2 Screen(Vec2 world) { return engine::Canvas::WorldToScreen(world); }

  Node* canvas = nullptr;
  std::string log;
};

TEST_F(InputTest, DragBeginsOnlyOnceThePointerPassesTheThreshold) {
  Box(canvas, "a", {0, 0});
  // The distance is measured in a straight line and must exceed the threshold. With 5, a move of
  // (3, 4) is exactly 5 long and stays a press, while (4, 4) is about 5.66 and drags. With 0, a
  // single pixel is enough.
  struct Case {
    int threshold;
    float dx, dy;  // screen pixels
    bool drags;
  } cases[] = {{10, 10, 0, false}, {10, 11, 0, true}, {5, 3, 4, false}, {5, 4, 4, true}, {0, 0, 1, true}};
  for (const Case& c : cases) {
    log.clear();
    engine::Input::SetDragThreshold(c.threshold);
    const Vec2 start = Screen({0, 0});
    engine::Input::PointerDown(start);
    engine::Input::PointerMove(start + Vec2{c.dx, c.dy});
    engine::Input::PointerUp(start + Vec2{c.dx, c.dy});
    SCOPED_TRACE("threshold " + std::to_string(c.threshold) + " moved " + std::to_string(c.dx) + "," +
                 std::to_string(c.dy));
    // The release is still over the box in each case, so it is the drag alone that takes the click
    // away. On a drag, the up event comes before the end event.
    EXPECT_EQ(log, c.drags ? "a:down a:begin a:drag a:up a:end " : "a:down a:up a:click ");
  }
}

TEST_F(InputTest, ClickNeedsTheReleaseOverThePressedNode) {
  Box(canvas, "a", {0, 0});
  Box(canvas, "b", {300, 0});
  // Without this the 300 pixel move further down would turn into a drag, and the missing or
  // present click would prove nothing about where the release happened.
  engine::Input::SetDragThreshold(10000);  // no drags here
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({300, 0}));
  // `b` lies under the release but was never pressed, so it hears nothing, and `a` still gets its
  // up event.
  EXPECT_EQ(log, "a:down a:up ");
  log.clear();
  engine::Input::PointerDown(Screen({0, 0}));
  // Leaving the node and coming back keeps the click: only the place of the release matters, not
  // the path to it.
  engine::Input::PointerMove(Screen({300, 0}));
  engine::Input::PointerUp(Screen({10, 10}));
  EXPECT_EQ(log, "a:down a:up a:click ");
}

TEST_F(InputTest, TopMostHitWinsAndTouchThroughPassesBelow) {
  Node* under = Box(canvas, "under", {0, 0});
  // Boxes are centred on their positions: `under` spans -50 to 50 and `over` spans -30 to 70. So
  // 10 lies on both, -40 on `under` only and 200 on neither.
  Node* over = Box(canvas, "over", {20, 0});
  EXPECT_EQ(engine::Input::Raycast({10, 0}), over);      // the later sibling draws on top
  EXPECT_EQ(engine::Input::Raycast({-40, 0}), under);    // only `under` covers this point
  EXPECT_EQ(engine::Input::Raycast({200, 0}), nullptr);  // nothing there

  ImageOf(over).SetTouchThrough(true);
  EXPECT_EQ(engine::Input::Raycast({10, 0}), under);
  // Touch-through is undone before the node is switched off, so the next check has one cause only.
  ImageOf(over).SetTouchThrough(false);
  over->SetActive(false);
  EXPECT_EQ(engine::Input::Raycast({10, 0}), under);
  over->SetActive(true);

  // A child draws after its parent, so it is above it.
  Node* child = Box(under, "child", {-60, 0});
  // The point is outside the parent's own -50 to 50, so a child takes touches beyond its parent's
  // bounds when no mask is there.
  EXPECT_EQ(engine::Input::Raycast({-60, 0}), child);

  // A group that blocks no raycasts hides its whole subtree from touches.
  under->AddComponent<engine::CanvasGroup>()->blocks_raycasts = false;
  EXPECT_EQ(engine::Input::Raycast({-60, 0}), nullptr);
}

TEST_F(InputTest, MaskClipsHitTestingOfItsDescendants) {
  Node* viewport = canvas->CreateChild("Viewport");
  // The viewport has a size but no image. Its mask spans -50 to 50 and the image below it -200 to
  // 200, so 150 is on the image and still misses.
  viewport->AddComponent<engine::Widget>()->size = {100, 100};
  viewport->AddComponent<engine::Mask>();
  Node* inside = Box(viewport, "inside", {0, 0});
  ImageOf(inside).size = {400, 100};  // reaches out of the mask
  EXPECT_EQ(engine::Input::Raycast({30, 0}), inside);
  EXPECT_EQ(engine::Input::Raycast({150, 0}), nullptr);  // on the image, but outside the mask
}

TEST_F(InputTest, EventsBubbleToTheNearestAncestorWithAHandler) {
  Node* parent = Box(canvas, "parent", {0, 0});
  // Same place and size as its parent, and drawn above it, so the press hits this node, which has
  // no handler of its own.
  Node* plain = Box(parent, "plain", {0, 0}, /*record=*/false);
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_EQ(log, "parent:down parent:up parent:click ");
  EXPECT_EQ(parent->GetComponent<Recorder>()->last_press_node, plain);  // the node the press actually hit
}

TEST_F(InputTest, SecondFingerIsIgnoredAndAFreedNodeGetsNothing) {
  Node* a = Box(canvas, "a", {0, 0});
  Box(canvas, "b", {300, 0});
  engine::Input::PointerDown(Screen({0, 0}), 0);
  engine::Input::PointerDown(Screen({300, 0}), 1);  // a second finger
  // The second finger's release must not end the first one's press; the held check below shows
  // that it is still down.
  engine::Input::PointerUp(Screen({300, 0}), 1);
  EXPECT_EQ(log, "a:down ");
  EXPECT_TRUE(engine::Input::AnyTouchHeld());

  // The pressed node goes away mid-press: the release must not reach it (nor crash).
  a->Detach().reset();
  engine::Input::PointerUp(Screen({0, 0}), 0);
  EXPECT_EQ(log, "a:down ");
  // The hold ends with the finger even though no node was left to receive the release.
  EXPECT_FALSE(engine::Input::AnyTouchHeld());
}

TEST_F(InputTest, KeysAndTheBackKeyLastOneFrame) {
  engine::Input::KeyDown("Escape");
  EXPECT_TRUE(engine::Input::BackPressed());
  EXPECT_TRUE(engine::Input::AnyKeyHeld());
  // A new frame clears the back press but not the held key, which lasts until its KeyUp.
  engine::Input::BeginFrame();
  EXPECT_FALSE(engine::Input::BackPressed());
  EXPECT_TRUE(engine::Input::KeyHeld("Escape"));
  engine::Input::KeyUp("Escape");
  EXPECT_FALSE(engine::Input::AnyKeyHeld());
}

}  // namespace

namespace {

TEST_F(InputTest, ButtonClicksOnlyWhenInteractableAndTintsWhilePressed) {
  Node* n = Box(canvas, "button", {0, 0}, /*record=*/false);
  auto* button = n->AddComponent<engine::Button>();
  int clicks = 0;
  // Declared after `clicks`, so the connection is destroyed before the counter its handler refers
  // to.
  engine::Connection link = button->onClick.Connect([&] { ++clicks; });
  engine::Input::PointerDown(Screen({0, 0}));
  EXPECT_EQ(ImageOf(n).state_tint, button->pressed_tint);
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ImageOf(n).state_tint, engine::Color::White());

  button->SetInteractable(false);
  // The tint follows the switch at once, with no pointer event in between.
  EXPECT_EQ(ImageOf(n).state_tint, button->disabled_tint);
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);

  // A group above that is not interactable (a popup still opening) holds the click back.
  button->SetInteractable(true);
  // The group sits on the canvas, an ancestor of the button, and the button's own flag is on
  // again, so only the group can be stopping this click.
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  group->interactable = true;

  // Everything is interactable again, so the count stays at 1 only because the handler was
  // disconnected.
  link.Reset();
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ToggleFlipsOnClickAndShowsItsGraphic) {
  Node* n = Box(canvas, "toggle", {0, 0}, /*record=*/false);
  Node* check = n->CreateChild("Check");
  auto* toggle = n->AddComponent<engine::Toggle>();
  // Names the child that the toggle shows when on and hides when off.
  toggle->graphic_path = "Check";
  // Starts from a known off state, set before the handler is connected.
  toggle->SetIsOn(false, false);
  std::vector<bool> seen;
  const engine::Connection link = toggle->onValueChanged.Connect([&](bool on) { seen.push_back(on); });
  engine::Input::PointerDown(Screen({0, 0}));
  engine::Input::PointerUp(Screen({0, 0}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->IsActiveSelf());
  toggle->SetIsOn(false, /*notify=*/false);  // a screen showing a stored setting
  EXPECT_FALSE(check->IsActiveSelf());
  // Only the click was reported: the silent change hid the graphic but added no second entry.
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
