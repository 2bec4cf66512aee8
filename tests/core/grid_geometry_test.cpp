// Screen positions of the two grid forms, the centre offset of a block and snapping a dragged block.
#include <gtest/gtest.h>

#include "core/HexGrid.h"

TEST(GridGeometry, IntegerAndFloatForms) {
  EXPECT_EQ(GridPositionInt(1, 0), engine::Vec2(69, 40));
  EXPECT_EQ(GridPositionFloat(1, 0), engine::Vec2(69, 40.5f));
  EXPECT_EQ(GridPositionInt(0, 0), engine::Vec2(0, 0));
  EXPECT_EQ(GridPositionInt(2, 3), engine::Vec2(138, 243));
  EXPECT_EQ(GridPositionFloat(2, 3), engine::Vec2(138, 243));
  EXPECT_EQ(GridPositionInt(-1, 1), engine::Vec2(-69, 121));
  EXPECT_EQ(GridPositionFloat(8, 5), engine::Vec2(552, 405));
}

TEST(GridGeometry, Origins) {
  EXPECT_EQ(BoardOrigin(true), engine::Vec2(-243, 0));
  EXPECT_EQ(BoardOrigin(false), engine::Vec2(-277.5f, 0));
  EXPECT_EQ(WaitOrigin(true), engine::Vec2(-276, -380));
  EXPECT_EQ(WaitOrigin(false), engine::Vec2(-310.5f, -380));
}

TEST(GridGeometry, SnappingSendsHalvesToTheEvenColumn) {
  struct Case {
    float x, y;
    int px, py;
  };
  const Case cases[] = {
      {103.5f, 0, 2, 0}, {172.5f, 0, 2, 0},     {241.5f, 0, 4, 0}, {-34.5f, 0, 0, 0},
      {69, 40.5f, 1, 0}, {69, 81, 1, 0},        {69, 162, 1, 2},   {0, 121.5f, 0, 2},
      {138, 243, 2, 3},  {-69, -40.5f, -1, -1}, {700, 500, 10, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SnapAnchor({c.x, c.y}), (GridCell{c.px, c.py})) << c.x << "," << c.y;
  }
}

TEST(GridGeometry, SnapOfABoardPositionGivesItsCellBack) {
  for (int x = -1; x <= 9; ++x)
    for (int y = -1; y <= 6; ++y) EXPECT_EQ(SnapAnchor(GridPositionFloat(x, y)), (GridCell{x, y}));
}

TEST(GridGeometry, CentreOffsets) {
  EXPECT_EQ(BlockCenterOffset({{0, 0}, {1, 0}, {0, 1}}), engine::Vec2(-34.5f, 0));
  EXPECT_EQ(BlockCenterOffset({{1, -1}, {0, 0}}), engine::Vec2(-34.5f, 121.5f));
  // Only a strictly lower tile moves the minimum, so the first tile of the lowest row decides isHalfUp.
  EXPECT_EQ(BlockCenterOffset({{0, -1}, {1, -1}}), engine::Vec2(-34.5f, 81));
  EXPECT_EQ(BlockCenterOffset({{1, -1}, {0, -1}}), engine::Vec2(-34.5f, 121.5f));
  EXPECT_EQ(BlockCenterOffset({{-2, 0}, {2, 2}}), engine::Vec2(0, 0));
}

TEST(GridGeometry, HeldBlockIsReadAfterTheLift) {
  // A finger just under cell (2, 3) drops a one-tile block on that cell: 150 up, centre offset (0, 0).
  engine::Vec2 cell = GridPositionFloat(2, 3);
  EXPECT_EQ(DragAnchor(cell - engine::Vec2(0, 150), BlockCenterOffset({{0, 0}})), (GridCell{2, 3}));
  EXPECT_EQ(DragAnchor(cell, BlockCenterOffset({{0, 0}})), (GridCell{2, 5}));
  // A block of tiles (0,0), (1,0), (0,1) is held by its middle: its centre offset moves the anchor left.
  engine::Vec2 center = BlockCenterOffset({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_EQ(DragAnchor(GridPositionFloat(2, 3) + engine::Vec2(34.5f + 1, -150), center), (GridCell{2, 3}));
}
