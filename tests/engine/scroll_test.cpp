/*
 * Drives a scroll view and layout groups through the engine's frame loop and checks positions,
 * speeds, events and rectangles against hand-worked numbers. The base fixture builds a scene with
 * one list, and its tests send pointer events straight to the view, with frames in between so that
 * speed and change events can develop. The layout fixture reuses that scene and puts rows under
 * the content, laid out on demand or during a frame. Time and the scene manager are global, so
 * set-up restarts the clock and loads the scene before it creates nodes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/app/StepFrame.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHorizontal.h"
#include "engine/ui/LayoutVertical.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewTemplates.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A vertical list: a 400 x 1000 viewport centred on the origin and a 400 x 3000 content hanging from its
// top edge (pivot at the top), as the recycling list sets it up.
class ScrollTest : public ::testing::Test {
 protected:
  // Order matters: the scene has to be registered before it is loaded, and loaded before Active()
  // can supply a root. The scene's own builder is empty, so the list and its content are the only
  // nodes set up here.
  void SetUp() override {
    engine::Time::Reset();
    engine::SceneManager::Register("Scroll", [](engine::Scene&) {});
    engine::SceneManager::Load("Scroll");
    list = engine::SceneManager::Active()->root()->CreateChild("List");
    engine::Widget::Ensure(list)->size = {400, 1000};
    engine::Node* content_node = list->CreateChild("Content");
    content = engine::Widget::Ensure(content_node);
    content->size = {400, 3000};
    content->pivot = {0.5f, 1};
    // The viewport spans y from -500 to 500, so a top pivot at 500 puts the content's top edge on
    // the view's top edge. The content then reaches down to -2500, which leaves 3000 - 1000 = 2000
    // units to scroll.
    content_node->SetLocalPosition({0, 500});
    view = list->AddComponent<engine::ScrollView>();
    link = view->onValueChanged.Connect([this](engine::Vec2 p) { changes.push_back(p); });
  }
  void TearDown() override { engine::SceneManager::Shutdown(); }

  // Runs one whole engine frame, so velocity, spring-back, scrollbar and late layout are all
  // observed through the same path.
  void Step(float dt = kStep) { engine::StepFrame(dt); }
  engine::PointerEventData At(engine::Vec2 world) {
    engine::PointerEventData e;
    e.world = world;
    e.dragging = true;
    return e;
  }
  // With the pivot at the top this is also the height of the content's top edge: 500 when scrolled
  // to the top, 2500 at the bottom.
  float ContentY() const { return content->node()->localPosition().y; }
  // A finger drag from `from` by `by`, in `frames` equal steps with a frame between steps.
  void Drag(engine::Vec2 from, engine::Vec2 by, int frames) {
    // Sends the events in the order press, begin, moves, end. Each position is computed from the
    // start, not added to the last one, so rounding does not build up: 200 units in 4 frames gives
    // offsets of 50, 100, 150 and 200. A frame follows each move, including the last, so the view
    // has seen the whole drag before the finger lifts. With 0 frames the loop is skipped and no
    // movement is sent.
    auto e = At(from);
    view->OnPointerDown(e);
    view->OnBeginDrag(e);
    for (int i = 1; i <= frames; ++i) {
      e = At(from + by * (float(i) / float(frames)));
      view->OnDrag(e);
      Step();
    }
    view->OnEndDrag(e);
  }

  engine::Node* list = nullptr;
  engine::Widget* content = nullptr;
  engine::ScrollView* view = nullptr;
  // Holds the normalized position from each onValueChanged event in order, so its size is the
  // number of events and its last element the latest report.
  std::vector<engine::Vec2> changes;
  engine::Connection link;
};

TEST_F(ScrollTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
  // Nothing assigned a content or a viewport: the view settles on the list's child and on its own
  // node.
  EXPECT_EQ(view->Content(), content->node());
  EXPECT_EQ(view->Viewport(), list);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
  view->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 2500);
  // 0.25 is a quarter of the way up from the bottom: 2500 - 0.25 * 2000 = 2000.
  view->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentY(), 2000);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.25f);
  // The content is exactly as wide as the view: no horizontal movement.
  EXPECT_EQ(view->horizontalNormalizedPosition(), 0.0f);

  // Anchored positions measure from the resting place: the top for this top-pivoted content.
  view->SetAnchoredPosition({0, 0});
  EXPECT_EQ(ContentY(), 500.0f);
  // Halfway is 1000 of the 2000 units, so the anchored y is 1000 while the local y is 1500.
  view->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(view->AnchoredPosition(), engine::Vec2(0, 1000));

  // Content shorter than the view counts as the view's size around its pivot, and reports 0.
  content->size = {400, 600};
  // The real content would span -100 to 500. Its pivot is at the top, so the padding up to 1000
  // goes below it and the bounds become -500 to 500, leaving no distance to scroll.
  content->node()->SetLocalPosition({0, 500});
  EXPECT_EQ(view->ContentBounds(), (engine::Rect{-200, -500, 400, 1000}));
  EXPECT_EQ(view->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, DragMovesTheContentAndRaisesValueChangedOncePerChange) {
  Step();
  ASSERT_EQ(changes.size(), 1u);  // the first frame reports the start position
  // Four moves of 50 with a frame after each raise four events, which with the first report makes
  // five. The content ends at 500 + 200 = 700, or 1 - 200 / 2000 = 0.9 normalized.
  Drag({0, -100}, {0, 200}, 4);
  EXPECT_FLOAT_EQ(ContentY(), 700);
  EXPECT_EQ(changes.size(), 5u);
  EXPECT_NEAR(changes.back().y, 1 - 200.0f / 2000, 1e-5f);
  EXPECT_TRUE(view->velocity().y > 0) << "the fling keeps going up";
  EXPECT_EQ(view->velocity().x, 0.0f);
  // The fling has to be stopped first; otherwise inertia would move the content in the next two
  // frames and rightly raise more events.
  view->StopMovement();
  const size_t before = changes.size();
  Step();
  Step();
  EXPECT_EQ(changes.size(), before) << "nothing moved: no event";
}

TEST_F(ScrollTest, InertiaDeceleratesToAStopAndAPressCatchesIt) {
  Drag({0, 0}, {0, 300}, 3);  // 100 units a frame: 6000 units per second
  const float released = ContentY();
  EXPECT_GT(view->velocity().y, 1000);
  std::vector<float> speeds;
  // Half a second of frames without a finger. The speed is sampled after each one, and the loop
  // below compares neighbours, so even one frame at constant speed fails the test.
  for (int i = 0; i < 30; ++i) {
    Step();
    speeds.push_back(view->velocity().y);
  }
  EXPECT_GT(ContentY(), released);
  for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
  auto press = At({0, 0});
  view->OnPointerDown(press);
  EXPECT_EQ(view->velocity(), engine::Vec2(0, 0));

  // Without inertia the content stops where the finger left it.
  view->inertia = false;
  Drag({0, 0}, {0, 100}, 2);
  const float left_at = ContentY();
  Step();
  EXPECT_EQ(ContentY(), left_at);
}

TEST_F(ScrollTest, ElasticBoundsStretchThenSpringBack) {
  // The raw drag would put the content at 400. With a view height of 1000 the expression gives
  // 1000 * (1 - 1 / 1.055) = 52.13, so the expected place is about 447.87, which is 52.13 below
  // the rest position.
  Drag({0, 0}, {0, -100}, 1);  // pull the top edge down into the view
  // 100 units over the edge move the content only 100 - 52.13 (the rubber band).
  EXPECT_NEAR(ContentY(), 500 - 100 + (100 - 1000 * (1 - 1 / (100 * 0.55f / 1000 + 1))), 0.01f);
  EXPECT_LT(ContentY(), 500);
  // One second is enough for the spring to settle. The position may be off by half a unit, but the
  // velocity must be exactly zero, which shows that the movement ended rather than just became
  // small.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_NEAR(ContentY(), 500, 0.5f);
  EXPECT_EQ(view->velocity().y, 0.0f);
}

TEST_F(ScrollTest, ClampedBoundsNeverLetTheEdgeIn) {
  view->movement_type = engine::ScrollView::MovementType::Clamped;
  // Starts at the top limit and pulls down by 300, so each of the three moves has to be held at
  // 500. The second drag does the same at the bottom, pushing up from 2500.
  Drag({0, 0}, {0, -300}, 3);
  EXPECT_EQ(ContentY(), 500);
  view->SetVerticalNormalizedPosition(0);
  Drag({0, 0}, {0, 400}, 2);
  EXPECT_EQ(ContentY(), 2500);
  // These frames run after the release, to show that speed left over from the drag does not carry
  // the content past the limit either.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(ContentY(), 2500);
}

TEST_F(ScrollTest, OnlyTheEnabledAxisMovesAndDragCallbacksFollowTheViewsOwn) {
  // One letter is stored per callback, so the vector shows both the order and the count: a
  // two-frame drag gives one begin, two drags and one end.
  std::vector<char> calls;
  view->on_begin_drag = [&](engine::PointerEventData&) { calls.push_back('b'); };
  view->on_drag = [&](engine::PointerEventData&) { calls.push_back('d'); };
  view->on_end_drag = [&](engine::PointerEventData&) { calls.push_back('e'); };
  Drag({0, 0}, {150, 200}, 2);
  EXPECT_EQ(content->node()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(ContentY(), 700);
  EXPECT_EQ(calls, (std::vector<char>{'b', 'd', 'd', 'e'}));

  // A horizontal view of a wide content.
  view->horizontal = true;
  view->vertical = false;
  // The view spans x from -200 to 200 and the left-pivoted content starts at -200, so 1200 - 400 =
  // 800 units can scroll. Dragging left by 300 brings the content to -500, and the normalized
  // value grows from 0 at the left edge to 300 / 800 = 0.375. The 500 units of vertical drag must
  // have no effect.
  content->size = {1200, 1000};
  content->pivot = {0, 0.5f};
  content->node()->SetLocalPosition({-200, 0});
  Drag({0, 0}, {-300, 500}, 3);
  EXPECT_FLOAT_EQ(content->node()->localPosition().x, -500);
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 300.0f / 800);
  EXPECT_EQ(view->velocity().y, 0.0f);
}

TEST_F(ScrollTest, ScrollbarHandleShowsTheVisibleShareAndPosition) {
  engine::Node* bar = list->CreateChild("Scrollbar");
  engine::Widget::Ensure(bar)->size = {10, 900};  // centred track from -450 to 450
  engine::Node* handle = bar->CreateChild("Handle");
  engine::Widget::Ensure(handle);
  // Only the bar is handed to the view; the handle is its child. One third of the content is
  // visible, so the handle gets 900 / 3 = 300 units of the track and the bar's width of 10. Its
  // centre then travels between 450 - 150 = 300 and -300.
  view->vertical_scrollbar = bar;
  Step();
  EXPECT_EQ(engine::Widget::Ensure(handle)->size, engine::Vec2(10, 300)) << "1000 of 3000 visible";
  EXPECT_EQ(handle->localPosition(), engine::Vec2(0, 300)) << "at the top";
  view->SetVerticalNormalizedPosition(0);
  // The handle is checked only after a frame, since the test relies on the frame to bring it up to
  // date with the new position.
  Step();
  EXPECT_EQ(handle->localPosition(), engine::Vec2(0, -300)) << "at the bottom";
}

TEST_F(ScrollTest, DisabledViewIgnoresDrags) {
  view->SetEnabled(false);
  Drag({0, 0}, {0, 300}, 3);
  EXPECT_EQ(ContentY(), 500);
}

// Layout groups.
class LayoutTest : public ScrollTest {
 protected:
  // The 50 x 50 size is only a starting value that a controlling group replaces. With `preferred`
  // left at -1 the minimum decides: the rows made with 185 come out 185 high.
  engine::Node* AddRow(engine::Node* parent, const char* name, float min_height, float preferred = -1) {
    engine::Node* row = parent->CreateChild(name);
    engine::Widget::Ensure(row)->size = {50, 50};
    auto* e = row->AddComponent<engine::LayoutElement>();
    e->min_height = min_height;
    e->preferred_height = preferred;
    return row;
  }
  // Moves the widget's own rectangle, which is relative to its pivot, into the parent's space by
  // adding the node's position. Rotation and scale are not taken into account.
  static engine::Rect RectOf(engine::Node* n) {
    const engine::Rect r = engine::Widget::Ensure(n)->LocalRect();
    const engine::Vec2 p = n->localPosition();
    return {p.x + r.x, p.y + r.y, r.w, r.h};
  }
};

TEST_F(LayoutTest, VerticalGroupStacksRowsFromTheTopAndSkipsInactiveOnes) {
  auto* group = content->node()->AddComponent<engine::VerticalLayoutGroup>();
  // The values are left, right, top and bottom, so the rows are 400 - 10 - 30 = 360 wide and start
  // 20 below the top. The content height is the exact sum 20 + 555 + 10 = 585, which leaves no
  // spare space to be spread over the rows.
  group->padding = {10, 30, 20, 0};
  group->spacing = 5;
  content->size = {400, 20 + 185 * 3 + 10};
  engine::Node* padder = AddRow(content->node(), "PadderFirst", 300);
  // Still takes no part in the layout: neither its 300 units nor a spacing for it may show up in
  // the positions or in the total.
  padder->SetActive(false);
  engine::Node* a = AddRow(content->node(), "A", 185);
  engine::Node* b = AddRow(content->node(), "B", 185);
  engine::Node* c = AddRow(content->node(), "C", 185);
  group->LayoutNow();
  // The content's top edge is at its own y = 0 (pivot at the top).
  EXPECT_EQ(RectOf(a), (engine::Rect{-200 + 10, -20 - 185, 360, 185}));
  EXPECT_EQ(RectOf(b), (engine::Rect{-190, -20 - 185 - 5 - 185, 360, 185}));
  EXPECT_EQ(RectOf(c).y, -20 - 3 * 185 - 10.0f);
  EXPECT_FLOAT_EQ(group->TotalMinLength(), 20 + 3 * 185 + 2 * 5);

  // The content keeps its height of 585 although the rows now need 890. They hold their minimum
  // heights and run past the bottom, so row A's top moves to -20 - 300 - 5 = -325.
  padder->SetActive(true);  // the padder takes the space in front of the rows
  Step();                   // laid out again in LateUpdate
  EXPECT_EQ(RectOf(padder).yMax(), -20.0f);
  EXPECT_EQ(RectOf(a).yMax(), -20 - 300 - 5.0f);
}

TEST_F(LayoutTest, ShortSpaceShrinksTowardTheMinimumAndExtraGoesToFlexibleRows) {
  auto* group = content->node()->AddComponent<engine::VerticalLayoutGroup>();
  // Turned off so that extra height goes only to a row that asks for it through flexible_height.
  group->child_force_expand_height = false;
  content->size = {400, 300};
  engine::Node* a = AddRow(content->node(), "A", 100, 200);
  engine::Node* b = AddRow(content->node(), "B", 100, 200);
  // The minimums take 200 and the preferred heights 400, so 300 is (300 - 200) / (400 - 200) = 0.5
  // of the way, and each row gets 150.
  group->LayoutNow();  // 300 for 2 x (100..200): halfway
  EXPECT_EQ(RectOf(a).h, 150.0f);
  EXPECT_EQ(RectOf(b).h, 150.0f);

  content->size = {400, 700};
  auto* b_element = b->GetComponent<engine::LayoutElement>();
  ASSERT_NE(b_element, nullptr);
  b_element->flexible_height = 1;
  group->LayoutNow();  // 300 extra, all to the flexible row
  EXPECT_EQ(RectOf(a).h, 200.0f);
  EXPECT_EQ(RectOf(b).h, 500.0f);
}

TEST_F(LayoutTest, HorizontalGroupWithoutControlAlignsChildrenOfTheirOwnSize) {
  engine::Node* bar = list->CreateChild("Bar");
  engine::Widget::Ensure(bar)->size = {300, 100};
  auto* group = bar->AddComponent<engine::HorizontalLayoutGroup>();
  // Without size control the group only places the children, so their own sizes must survive the
  // layout. The widths and the spacing use 60 + 20 + 100 = 180, X starts at -150 + 60 = -90 and Y
  // follows at -90 + 60 + 20 = -10.
  group->child_control_width = group->child_control_height = false;
  group->child_force_expand_width = group->child_force_expand_height = false;
  group->child_alignment = engine::TextAnchor::MiddleCenter;
  group->spacing = 20;
  engine::Node* x = bar->CreateChild("X");
  engine::Widget::Ensure(x)->size = {60, 40};
  engine::Node* y = bar->CreateChild("Y");
  engine::Widget::Ensure(y)->size = {100, 80};
  group->LayoutNow();
  // 180 of 300 used: 60 free on each side; each child centred across.
  EXPECT_EQ(RectOf(x), (engine::Rect{-90, -20, 60, 40}));
  EXPECT_EQ(RectOf(y), (engine::Rect{-10, -40, 100, 80}));
  EXPECT_EQ(engine::Widget::Ensure(y)->size, engine::Vec2(100, 80));
}

TEST_F(LayoutTest, PaddersAndRowsOfARecyclingListLandWhereItsScrollPositionSays) {
  // Ten rows of 185 in a 1000 viewport, scrolled to 400: rows 2..7 alive, the padders stand in for the rest.
  auto* group = content->node()->AddComponent<engine::VerticalLayoutGroup>();
  content->size = {400, 1850};
  // The first padder stands for rows 0 and 1, 2 * 185 = 370, and the last one for rows 8 and 9,
  // also 370. With six live rows of 185 the total is the full 1850, so the live rows sit exactly
  // where they would in the complete list.
  engine::Node* first = AddRow(content->node(), "PadderFirst", 370);
  std::vector<engine::Node*> rows;
  for (int i = 2; i <= 7; ++i) rows.push_back(AddRow(content->node(), "Row", 185));
  AddRow(content->node(), "PadderLast", 1850 - 8 * 185);
  view->SetAnchoredPosition({0, 400});
  group->LayoutNow();
  EXPECT_EQ(view->verticalNormalizedPosition(), 1 - 400.0f / 850);
  // Adds the content's position to a row's top edge within the content, which gives its height in
  // the viewport's space. Scrolled by 400 the content's top is at 900, so row 2 starts at 900 -
  // 370 = 530.
  const auto top_in_view = [&](engine::Node* n) { return ContentY() + RectOf(n).yMax(); };
  EXPECT_EQ(top_in_view(first), 900.0f);
  EXPECT_EQ(top_in_view(rows[0]), 530.0f) << "row 2 starts 370 down the content, 30 above the view's top";
  EXPECT_EQ(top_in_view(rows[5]) - 185, -580.0f) << "row 7 reaches past the view's bottom (-500)";
  EXPECT_EQ(RectOf(rows[3]).w, 400.0f) << "rows fill the content's width";
}

TEST_F(LayoutTest, TemplatesCreateScrollViewsAndLayoutsWithCheckedProperties) {
  // The factories must be registered before Create can find these types by name.
  engine::RegisterScrollAndLayoutComponents();
  engine::Node* box = list->CreateChild("Box");
  std::string error;
  auto* made = dynamic_cast<engine::ScrollView*>(engine::ComponentRegistry::Create(
      "ScrollView", *box,
      nlohmann::json::parse(R"({"horizontal": true, "vertical": false, "movement": "clamped",
                                "content": "Inner/Items"})"),
      error));
  ASSERT_NE(made, nullptr) << error;
  // The path's nodes are created after the component on purpose: a lookup done once at creation
  // would have found nothing.
  engine::Node* items = box->CreateChild("Inner")->CreateChild("Items");
  EXPECT_EQ(made->Content(), items) << "the content path resolves once the child exists";
  EXPECT_EQ(made->movement_type, engine::ScrollView::MovementType::Clamped);

  auto* group = dynamic_cast<engine::VerticalLayoutGroup*>(engine::ComponentRegistry::Create(
      "VerticalLayoutGroup", *items,
      nlohmann::json::parse(R"({"padding": [1, 2, 3, 4], "spacing": 6, "child_alignment": "LowerRight"})"),
      error));
  ASSERT_NE(group, nullptr) << error;
  EXPECT_EQ(group->padding.top, 3);
  EXPECT_EQ(group->child_alignment, engine::TextAnchor::LowerRight);

  // Each case pairs a component type and its JSON properties with a fragment that the error text
  // must contain. They cover a wrong word, an unknown key, a wrong array length, a wrong value
  // type and a name that leads to nothing.
  struct Bad {
    const char* type;
    const char* props;
    const char* error;
  };
  const Bad bad[] = {
      {"ScrollView", R"({"movement": "bouncy"})", "movement must be"},
      {"ScrollView", R"({"speed": 3})", "speed"},
      {"HorizontalLayoutGroup", R"({"padding": [1, 2]})", "padding must be"},
      {"HorizontalLayoutGroup", R"({"child_alignment": "Top"})", "not an anchor name"},
      {"LayoutElement", R"({"min_height": "tall"})", "min_height"},
      {"Animator", R"({"controller": "Anim/None"})", "controller not found"},
  };
  for (const Bad& b : bad) {
    // Cleared for each case, so that a message left by the previous one cannot satisfy the search
    // below.
    error.clear();
    engine::Node* n = list->CreateChild("Bad");
    EXPECT_EQ(engine::ComponentRegistry::Create(b.type, *n, nlohmann::json::parse(b.props), error), nullptr)
        << b.props;
    EXPECT_NE(error.find(b.error), std::string::npos) << error;
  }
}

}  // namespace
