// The recycling list: positions, the shown range and its padders, the pool, loop mode with its copies and
// wrap-arounds, jumps, the scrollbar rule and snapping, on a live scene with rows built from a template.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "KitScene.h"
#include "engine/base/Assets.h"
#include "engine/scene/Node.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Widget.h"
#include "kit/list/Custom_Scrollrect.h"
#include "kit/list/Custom_ScrollrectTemplates.h"
#include "kit/list/Custom_Scrollrect_Pool.h"

namespace {

using QxBase::Custom_Scrollrect;
using QxBase::Custom_Scrollrect_Item;
using TweenType = QxBase::Define::TweenType;

// Drives the list on a live scene and checks it against figures worked out by hand. The fixture
// writes a row template to a temporary folder, registers its component and builds it; MakeList
// then joins a list node to the Rows controller, which answers with a count, a size and a row for
// each cell the list wants to show. Frames are stepped by hand, so a test decides whether it looks
// at the state right after a call or after the frame that carries out a wrap, glide or snap.
class TestRow : public Custom_Scrollrect_Item {};

// Rows of one size each, from one template.
class Rows : public QxBase::ICustom_Scrollrect {
 public:
  // MakeList sets the count and size before ReloadData. One Rows object serves each list of a
  // test, so a second MakeList also changes what the first list would be told.
  int count = 0;
  float size = 0;
  // Borrowed from the tree the fixture owns; it must be set before a list asks for its first row.
  const Custom_Scrollrect_Item* row_template = nullptr;
  std::vector<int> filled;  // data indices asked for, in order

  int Custom_Scrollrect_GetItemCount(Custom_Scrollrect*) override { return count; }
  float Custom_Scrollrect_GetItemSize(Custom_Scrollrect*, int) override { return size; }
  // The row comes from Add_Item, which reuses an idle row with the template's identifier or builds
  // a new one. The data index plays no part in that choice.
  Custom_Scrollrect_Item* GetItem(Custom_Scrollrect* scroller, int dataIndex, int) override {
    filled.push_back(dataIndex);
    return scroller->Add_Item(row_template);
  }
};

class ScrollrectTest : public KitScene {
 protected:
  void SetUp() override {
    KitScene::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder.
    m_dir = std::filesystem::temp_directory_path() / ("hexfit-scrollrect-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir / "Rows");
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // BuildTemplate reads it.
    std::ofstream(m_dir / "Rows/TestRow.view.json")
        << R"({"name": "Row", "components": [{"type": "Widget", "size": [720, 100], "raycast": true},
              {"type": "TestRow", "identifier": "row"}]})";
    engine::Assets::SetRoots({m_dir.string()});
    engine::Templates::ClearCache();
    engine::ComponentRegistry::RegisterEngineComponents();
    // The registration outlasts a single test, so only the first test in a process makes it.
    if (!engine::ComponentRegistry::IsRegistered("TestRow"))
      engine::ComponentRegistry::RegisterType<TestRow>(
          "TestRow", [](TestRow& row, const nlohmann::json& p, std::string& e) {
            return Custom_Scrollrect_Item::ReadProperties(row, p, e);
          });
    // This has to come after the registration, because the file names TestRow as a component type.
    m_template = Custom_Scrollrect_Item::BuildTemplate("Rows/TestRow");
    // A fatal failure here makes GoogleTest skip the test body, which would otherwise use a null
    // template; TearDown still runs.
    ASSERT_TRUE(m_template);
    m_rows.row_template = Custom_Scrollrect_Item::Of(m_template.get());
  }
  void TearDown() override {
    // The template's nodes are released while the scene system is still up, before the base class
    // shuts it down.
    m_template.reset();
    KitScene::TearDown();
    engine::Templates::ClearCache();
    std::filesystem::remove_all(m_dir);
  }

  // A list of `count` rows of `size` in a viewport of 720 x `view`, its settings set by `configure`.
  template <class F>
  Custom_Scrollrect* MakeList(int count, float size, float view, F configure) {
    engine::Node* n = Root()->CreateChild("List");
    engine::Widget::Ensure(n)->size = {720, view};
    n->CreateChild("Content");
    auto* list = n->AddComponent<Custom_Scrollrect>();
    // The settings go in before the controller and the reload, so the first layout already uses
    // the padding, spacing, loop and snap a test asks for.
    configure(*list);
    m_rows.count = count;
    m_rows.size = size;
    list->Set_Controller(&m_rows, true);
    list->ReloadData();
    return list;
  }
  Custom_Scrollrect* MakeList(int count, float size, float view) {
    return MakeList(count, size, view, [](Custom_Scrollrect&) {});
  }

  // Gives cell indices, not data indices; in loop mode the two differ, as cell 10 of a three-row
  // list shows data index 1.
  static std::vector<int> Shown(const Custom_Scrollrect& list) {
    std::vector<int> cells;
    for (int i = 0; i < list.m_List_ActiveItem.Count; ++i)
      cells.push_back(list.m_List_ActiveItem[i]->m_Index_Item);
    return cells;
  }
  // Both ends are included: Range(2, 7) holds six numbers.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }
  // A padder without a layout element gives -1, which matches no expected height, so the test
  // fails instead of reading through null.
  static float MinHeight(engine::Node* padder) {
    const auto* element = padder->GetComponent<engine::LayoutElement>();
    return element ? element->min_height : -1;
  }
  static float ContentHeight(Custom_Scrollrect& list) {
    const auto* rect = list.ContentNode()->GetComponent<engine::Widget>();
    return rect ? rect->size.y : -1;
  }

  std::filesystem::path m_dir;
  // Owns the row that m_rows.row_template points to, so it must live as long as lists may ask for
  // rows.
  std::unique_ptr<engine::Node> m_template;
  // Lists get the address of this member. It outlives them, since TearDown shuts the scene down
  // before the fixture's members are destroyed.
  Rows m_rows;
};

TEST_F(ScrollrectTest, TenRowsAtTheTopShowCellsZeroToFiveAndPadTheRest) {
  Custom_Scrollrect* list = MakeList(10, 185, 1000);
  ASSERT_EQ(list->m_SmallList_ItemOffset.Count, 10);
  // An offset is the trailing edge of its cell, summed from the top: 185 for cell 0, 1110 for cell
  // 5 and 1850 for cell 9.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(list->m_SmallList_ItemOffset[i], 185.0f * float(i + 1));
  EXPECT_EQ(Shown(*list), Range(0, 5)) << "cell 5 is the first whose trailing edge reaches 1000";
  EXPECT_FALSE(list->PadderFirst()->IsActiveSelf());
  EXPECT_TRUE(list->PadderLast()->IsActiveSelf());
  // The last padder stands in for cells 6 to 9: 1850 - 1110 = 740.
  EXPECT_FLOAT_EQ(MinHeight(list->PadderLast()), 740);
  EXPECT_FLOAT_EQ(ContentHeight(*list), 1850);
  // The content runs PadderFirst, the rows in order, PadderLast.
  engine::Node* content = list->ContentNode();
  // The first padder keeps its place as child 0 even while inactive, so the first row is child 1.
  EXPECT_EQ(content->Child(0), list->PadderFirst());
  EXPECT_EQ(content->Child(content->ChildCount() - 1), list->PadderLast());
  EXPECT_EQ(Custom_Scrollrect_Item::Of(content->Child(1))->m_Index_Item, 0);
}

TEST_F(ScrollrectTest, ScrolledTo400TheRowsAboveGoToThePool) {
  Custom_Scrollrect* list = MakeList(10, 185, 1000);
  Step();
  Custom_Scrollrect_Item* cell0 = list->m_List_ActiveItem[0];
  Custom_Scrollrect_Item* cell1 = list->m_List_ActiveItem[1];
  std::vector<std::pair<Custom_Scrollrect_Item*, bool>> changes;
  // Hooked up after the list has filled, so only the changes caused by the scroll are recorded.
  list->m_OnItemActiveChanged = [&](Custom_Scrollrect_Item* row) {
    changes.emplace_back(row, row->m_Active);
  };

  list->m_ScrollPosition(400);
  Step();
  EXPECT_NEAR(list->m_ScrollPosition(), 400, 0.01);
  // The view now spans 400 to 1400. Cell 1 ends at 370, above it; cell 2 ends at 555, and cell 7,
  // ending at 1480, is the first to reach 1400.
  EXPECT_EQ(Shown(*list), Range(2, 7));
  EXPECT_TRUE(list->PadderFirst()->IsActiveSelf());
  EXPECT_FLOAT_EQ(MinHeight(list->PadderFirst()), 370);
  EXPECT_FLOAT_EQ(MinHeight(list->PadderLast()), 1850 - 1480);
  const std::pair<Custom_Scrollrect_Item*, bool> to_pool0{cell0, false}, to_pool1{cell1, false};
  EXPECT_NE(std::find(changes.begin(), changes.end(), to_pool0), changes.end());
  EXPECT_NE(std::find(changes.begin(), changes.end(), to_pool1), changes.end());
  // Cells 6 and 7 came in on the two rows that had just gone idle: nothing new was built.
  EXPECT_EQ(list->Pool()->CreatedCount(), 6);
  EXPECT_EQ(list->Pool()->m_List_PoolItem.Count, 0);
  // Either row may have become cell 6 or cell 7, so only the lower bound is checked.
  EXPECT_GE(cell0->m_Index_Item, 6);
  EXPECT_GE(cell1->m_Index_Item, 6);
  EXPECT_TRUE(cell0->m_Active);
}

// The padding given to the list and the scroll position expected after a jump to row 3.
struct JumpCase {
  int pad_top, pad_bottom;
  float target;
};

class ScrollrectJumpTest : public ScrollrectTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ScrollrectJumpTest, AnImmediateJumpLandsBeforeTheCallReturns) {
  const JumpCase c = GetParam();
  Custom_Scrollrect* list = MakeList(10, 185, 1000, [&](Custom_Scrollrect& l) {
    l.m_Padding.top = c.pad_top;
    l.m_Padding.bottom = c.pad_bottom;
  });
  bool done = false;
  // No frame is stepped after this call, so both the position and the callback must be settled
  // inside it.
  list->JumpToDataIndex(3, false, TweenType::immediate, 0, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), c.target);
}

INSTANTIATE_TEST_SUITE_P(Padding, ScrollrectJumpTest,
                         ::testing::Values(JumpCase{0, 0, 555},  // the offset of cell 2
                                           JumpCase{20, 30, 525}),
                         [](const ::testing::TestParamInfo<JumpCase>& jump) {
                           // GoogleTest needs unique names of letters, digits and underscores; the
                           // second case becomes "Top20Bottom30".
                           return "Top" + std::to_string(jump.param.pad_top) + "Bottom" +
                                  std::to_string(jump.param.pad_bottom);
                         });  // 555 + the top pad - both pads

TEST_F(ScrollrectTest, AGlideDrawsItsFirstStepAtOnceAndLandsOnTheEnd) {
  Custom_Scrollrect* list = MakeList(10, 185, 1000);
  Step();
  int done = 0;
  // Row 4 starts where cell 3 ends, at 740. That lies within the scroll range of 1850 - 1000 =
  // 850, so the glide can reach it.
  list->JumpToDataIndex(4, false, TweenType::linear, 0.5f, [&] { ++done; });
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 0) << "progress 0 is the first step";
  for (int i = 0; i < 15; ++i) Step();
  // Fifteen frames are half of the 0.5 s glide, hence half of 740. A frame covers about 24.7, so
  // the tolerance allows a little over half a frame of drift.
  EXPECT_NEAR(list->m_ScrollPosition(), 370, 15);
  EXPECT_EQ(done, 0);
  // With these, 35 frames have passed, more than the 30 the glide takes; the counter would also
  // show a second completion.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 740);
  EXPECT_EQ(done, 1);
}

TEST_F(ScrollrectTest, ALoopOfThreeShortRowsRepeatsUntilItFillsTheViewThenThreeTimesOver) {
  Custom_Scrollrect* list = MakeList(3, 100, 500, [](Custom_Scrollrect& l) {
    l.m_Loop = true;
    l.m_Spacing = 10;
  });
  const auto& sizes = list->m_SmallList_ItemSize;
  // One set of rows measures 100 + 110 + 110 = 320, short of the 500 view. The filled group has 9
  // cells, and three such groups make 27.
  ASSERT_EQ(sizes.Count, 27);
  EXPECT_FLOAT_EQ(sizes[0], 100);
  // Each cell but the first carries the spacing before it in its own size.
  for (int i = 1; i < 27; ++i) EXPECT_FLOAT_EQ(sizes[i], 110) << "cell " << i;
  // The list rests in the middle group, cells 9 to 17, with a full group on either side to scroll
  // into.
  EXPECT_EQ(list->LoopFirstCellIndex(), 9);
  EXPECT_EQ(list->LoopLastCellIndex(), 17);
  // Cell 8 ends at 100 + 8 x 110 = 980 and cell 9 starts 10 later; half a spacing more gives 995.
  // At the other end, cell 17 ends at 1970, and 1970 - 500 + 5 = 1475.
  EXPECT_FLOAT_EQ(list->LoopFirstScrollPosition(), 995);
  EXPECT_FLOAT_EQ(list->LoopLastScrollPosition(), 1475);
  // Each trigger lies one view height beyond its resting position: 995 - 500 = 495 and 1475 + 500
  // = 1975.
  EXPECT_FLOAT_EQ(list->LoopFirstJumpTrigger(), 495);
  EXPECT_FLOAT_EQ(list->LoopLastJumpTrigger(), 1975);
  EXPECT_FLOAT_EQ(ContentHeight(*list), 2960);
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 995);
  Step();
  EXPECT_NEAR(list->m_ScrollPosition(), 995, 0.01);
  // Set only when cell 10 is among the shown rows, so the check also fails if that cell is
  // missing.
  bool found = false;
  for (int i = 0; i < list->m_List_ActiveItem.Count; ++i) {
    const Custom_Scrollrect_Item* row = list->m_List_ActiveItem[i];
    EXPECT_EQ(row->m_Index_Data, row->m_Index_Item % 3);
    if (row->m_Index_Item == 10) found = row->m_Index_Data == 1;
  }
  EXPECT_TRUE(found) << "cell 10 shows data index 1";
}

TEST_F(ScrollrectTest, ALoopWrapsToTheOtherCopyPastEitherTrigger) {
  Custom_Scrollrect* list = MakeList(3, 100, 500, [](Custom_Scrollrect& l) {
    l.m_Loop = true;
    l.m_Spacing = 10;
  });
  Step();
  // The overshoot carries over: 480 is 15 short of the trigger at 495 and lands at 1475 - 15 =
  // 1460, while 1990 is 15 past 1975 and lands at 995 + 15 = 1010.
  const struct { float from, to; } cases[] = {{480, 1460}, {1990, 1010}};
  for (const auto& c : cases) {
    list->m_ScrollPosition(c.from);
    Step();  // the scroll view reports the move; the late step wraps
    EXPECT_NEAR(list->m_ScrollPosition(), c.to, 0.05) << "from " << c.from;
    for (int i = 0; i < list->m_List_ActiveItem.Count; ++i)
      EXPECT_EQ(list->m_List_ActiveItem[i]->m_Index_Data, list->m_List_ActiveItem[i]->m_Index_Item % 3);
  }
}

TEST_F(ScrollrectTest, TheScrollbarFollowsItsVisibilityRule) {
  // Three rows take 555 and fit the 1000 view, while twenty take 3700 and do not. Always and Never
  // are each paired with the count for which OnlyIfNeeded gives the opposite answer.
  const struct {
    int count;
    Custom_Scrollrect::ScrollbarActive mode;
    bool shown;
  } cases[] = {{3, Custom_Scrollrect::ScrollbarActive::OnlyIfNeeded, false},
               {3, Custom_Scrollrect::ScrollbarActive::Always, true},
               {20, Custom_Scrollrect::ScrollbarActive::OnlyIfNeeded, true},
               {20, Custom_Scrollrect::ScrollbarActive::Never, false}};
  for (const auto& c : cases) {
    engine::Node* bar = Root()->CreateChild("Bar");
    Custom_Scrollrect* list = MakeList(c.count, 185, 1000, [&](Custom_Scrollrect& l) {
      l.vertical_scrollbar = bar;
      l.m_ScrollbarActive = c.mode;
    });
    // Checked without a frame in between: the reload itself must have applied the rule.
    EXPECT_EQ(bar->IsActiveSelf(), c.shown) << c.count << " rows, mode " << int(c.mode);
    // List and bar go before the next case, which gives the shared controller a new count.
    list->node()->Destroy();
    bar->Destroy();
    Step();
  }
}

TEST_F(ScrollrectTest, SnappingCentresTheRowUnderTheViewportCentre) {
  std::vector<std::pair<int, int>> snaps;
  Custom_Scrollrect* list = MakeList(20, 100, 1000, [&](Custom_Scrollrect& l) {
    l.m_IsSnap = true;
    l.m_VelocityThreshold = 50;
    l.m_JumpToOffset = 0.5f;
    l.m_ItemCenterOffset = 0.5f;
    l.m_TweenType = TweenType::easeOutCubic;
    l.m_TweenTime = 0.2f;
    l.m_OnScrollerSnapped = [&](Custom_Scrollrect*, int cell, int data) { snaps.emplace_back(cell, data); };
  });
  // Twenty frames outlast the 0.2 s tween, which takes 12, so the snap started by the reload is
  // over before its report is cleared.
  for (int i = 0; i < 20; ++i) Step();  // the list settles on its first row
  snaps.clear();
  list->m_ScrollPosition(734);  // the viewport's centre, 1234, lies in row 12 (1200 to 1300)
  // Far more frames than the tween needs, so a second, unwanted snap would have time to be
  // reported.
  for (int i = 0; i < 40; ++i) Step();
  // Row 12's centre (1250) on the viewport's centre (500 down).
  EXPECT_NEAR(list->m_ScrollPosition(), 750, 0.05);
  // Fatal, because the next line reads the first entry.
  ASSERT_EQ(snaps.size(), 1u) << "one snap, reported once";
  // Without loop mode the cell index and the data index are the same.
  EXPECT_EQ(snaps[0], std::make_pair(12, 12));
  EXPECT_FALSE(list->m_IsSnapping);
  EXPECT_TRUE(list->inertia) << "inertia comes back after the snap";
}

TEST_F(ScrollrectTest, HidingTheListStopsItsGlidesAndAnInterruptedSnap) {
  Custom_Scrollrect* list = MakeList(20, 100, 1000, [](Custom_Scrollrect& l) {
    l.m_IsSnap = true;
    l.m_TweenType = TweenType::linear;
    l.m_TweenTime = 0.5f;
  });
  Step();  // the reload's position change starts a snap to the first row
  // Without a snap under way here, the later checks would pass without proving anything.
  ASSERT_TRUE(list->m_IsSnapping);
  int landed = 0;
  list->JumpToDataIndex(5, false, TweenType::linear, 0.5f, [&] { ++landed; });
  // Off and on again with no frame between, so the hiding itself has to end the glide and the snap
  // and restore inertia.
  list->node()->SetActive(false);
  list->node()->SetActive(true);
  EXPECT_FALSE(list->m_IsSnapping);
  EXPECT_TRUE(list->inertia);
  list->m_ScrollPosition(300);
  // One second, twice the length of either the stopped glide or the new snap.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(landed, 0) << "a stopped glide never completes";
  // Left at 300 the list snaps again, to the row whose trailing edge is there (row 2, from 200).
  EXPECT_NEAR(list->m_ScrollPosition(), 200, 0.05) << "the stopped glide no longer pulls it to row 5";
}

TEST_F(ScrollrectTest, ARowTemplateOfANewKindGetsANewRowWhileOthersIdle) {
  Custom_Scrollrect* list = MakeList(10, 185, 1000);
  Step();
  list->Recycle_ItemAll();
  // There must be idle rows, or building a new one would say nothing about how kinds are told
  // apart.
  ASSERT_GT(list->Pool()->m_List_PoolItem.Count, 0);
  const int built = list->Pool()->CreatedCount();
  std::unique_ptr<engine::Node> other = Custom_Scrollrect_Item::BuildTemplate("Rows/TestRow");
  Custom_Scrollrect_Item* other_template = Custom_Scrollrect_Item::Of(other.get());
  // Both templates come from the same file, so the identifier is all that sets this kind apart for
  // the pool.
  other_template->m_Identifier = "advert";
  Custom_Scrollrect_Item* row = list->Add_Item(other_template);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(list->Pool()->CreatedCount(), built + 1);
  EXPECT_EQ(row->m_Identifier, "advert");
  // A row of the pooled kind comes from the pool.
  const int idle = list->Pool()->m_List_PoolItem.Count;
  Custom_Scrollrect_Item* same = list->Add_Item(m_rows.row_template);
  EXPECT_EQ(list->Pool()->CreatedCount(), built + 1);
  EXPECT_EQ(list->Pool()->m_List_PoolItem.Count, idle - 1);
  EXPECT_EQ(same->m_Identifier, "row");
}

TEST_F(ScrollrectTest, AFlingAcrossALongListBuildsNoRowOnceWarm) {
  Custom_Scrollrect* list = MakeList(200, 160, 1000);
  Step();
  // The warm-up flings the list both ways, so the pool has met both directions before the count is
  // taken.
  list->SetVelocity({0, 6000});
  for (int i = 0; i < 120; ++i) Step();
  list->SetVelocity({0, -6000});
  for (int i = 0; i < 120; ++i) Step();
  const int built = list->Pool()->CreatedCount();
  // Rows of 160 in a view of 1000 overlap it eight at a time at most, so the bound leaves one to
  // spare.
  EXPECT_LE(built, 9) << "only about a viewport of rows exists";
  for (int round = 0; round < 3; ++round) {
    // The rounds go forward, back and forward again, faster than the warm-up, so more cells change
    // per frame.
    list->SetVelocity({0, round % 2 ? -8000.0f : 8000.0f});
    for (int i = 0; i < 180; ++i) {
      Step();
      for (int k = 0; k < list->m_List_ActiveItem.Count; ++k)
        ASSERT_EQ(list->m_List_ActiveItem[k]->m_Index_Item, list->m_ItemIndexActiveStart + k);
    }
  }
  EXPECT_EQ(list->Pool()->CreatedCount(), built);
}

TEST_F(ScrollrectTest, AnEmptyListShowsNothingAndSitsAtZero) {
  // Snap and loop both work with row indices, so they are switched on here, where no row exists.
  Custom_Scrollrect* list = MakeList(0, 185, 1000, [](Custom_Scrollrect& l) {
    l.m_Padding.top = 10;
    l.m_Padding.bottom = 10;
    l.m_IsSnap = true;
    l.m_Loop = true;
  });
  Step();
  EXPECT_EQ(list->m_List_ActiveItem.Count, 0);
  // With no rows, only the two pads of 10 remain.
  EXPECT_FLOAT_EQ(ContentHeight(*list), 20);
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 0);
  // Even index 0 is out of range here; the call must leave the position alone and cope without a
  // callback.
  list->JumpToDataIndex(0, false, TweenType::immediate, 0, nullptr);
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 0);
}

TEST_F(ScrollrectTest, AListThatFitsKeepsEveryRowShownWhenAskedToJumpDown) {
  Custom_Scrollrect* list = MakeList(5, 185, 1000);
  // Row 3 starts at 555, but the rows take only 925 of the 1000 view, so there is nothing to
  // scroll and the position has to stay 0.
  list->JumpToDataIndex(3, false, TweenType::immediate, 0, nullptr);
  Step();
  EXPECT_FLOAT_EQ(list->m_ScrollPosition(), 0);
  EXPECT_EQ(Shown(*list), Range(0, 4));
}

TEST_F(ScrollrectTest, TemplatesCreateTheListWithItsSettings) {
  // Has to come before Instantiate, which looks the component type up by name.
  QxBase::RegisterScrollrectComponents();
  std::ofstream(m_dir / "Rows/List.view.json") << R"({"name": "List", "components": [
      {"type": "Widget", "size": [720, 900]},
      {"type": "Custom_Scrollrect", "direction": "horizontal", "spacing": 4, "padding": [1, 2, 3, 4],
       "snap": true, "tween_type": "easeOutBack", "tween_time": 0.3, "movement": "clamped"}],
      "children": [{"name": "Content", "components": [{"type": "Widget"}]}]})";
  engine::Node* n = engine::Templates::Instantiate("Rows/List", Root());
  // Fatal, since the node is used right after.
  ASSERT_NE(n, nullptr);
  auto* list = n->GetComponent<Custom_Scrollrect>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_ScrollDirection, Custom_Scrollrect::ScrollDirection::Horizontal);
  EXPECT_FLOAT_EQ(list->m_Spacing, 4);
  // The fourth number of the padding array is the bottom pad; four different values make a
  // mixed-up order show.
  EXPECT_EQ(list->m_Padding.bottom, 4);
  EXPECT_TRUE(list->m_IsSnap);
  EXPECT_EQ(list->m_TweenType, TweenType::easeOutBack);
  EXPECT_EQ(list->movement_type, engine::ScrollView::MovementType::Clamped);
  // An unknown tween name gives an empty result, not some default curve.
  EXPECT_FALSE(QxBase::TweenTypeByName("easeSideways"));
}

}  // namespace
