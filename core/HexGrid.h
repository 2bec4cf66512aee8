#pragma once
// The board's grid arithmetic, shared by the rules, the views and the level tools: which cell a block tile
// lands on, the two forms of grid position, the centre offset of a block and the anchor cell under a
// dragged block. Odd columns stand half a row higher than even ones; rows count upward.
#include <vector>

#include "core/TableStage.h"
#include "engine/base/Vec2.h"

struct GridCell {
  int x = 0;
  int y = 0;
  bool operator==(const GridCell&) const = default;
};

// The cell of a tile with offset (tile_x, tile_y) for a block anchored at (posi_x, posi_y): offsets are
// written for an even anchor column, so with an odd anchor a tile in an odd offset column lands one row up.
inline GridCell TileCell(int posi_x, int posi_y, int tile_x, int tile_y) {
  int lift = ((posi_x & 1) != 0 && (tile_x & 1) != 0) ? 1 : 0;
  return {posi_x + tile_x, posi_y + tile_y + lift};
}

// The offset a tile needs so that a block anchored at (posi_x, posi_y) covers cell (cell_x, cell_y); the
// inverse of TileCell.
inline TableBlockTile TileOffset(int posi_x, int posi_y, int cell_x, int cell_y) {
  int tile_x = cell_x - posi_x;
  int lift = ((posi_x & 1) != 0 && (tile_x & 1) != 0) ? 1 : 0;
  return {tile_x, cell_y - posi_y - lift};
}

// Integer form: odd columns are lifted by 40, the integer half of a row. Cell views, tiles inside a block
// view and waiting places use it.
engine::Vec2 GridPositionInt(int x, int y);
// Float form: odd columns are lifted by 40.5. Blocks lying on the board, previews and hint ghosts use it.
engine::Vec2 GridPositionFloat(int x, int y);

// Where the board container and the waiting-area container stand for a stage.
engine::Vec2 BoardOrigin(bool isEvenMap);
engine::Vec2 WaitOrigin(bool isEvenWaitBlock);

// The offset from a pointer to a dragged block's origin that centres the block on the pointer.
engine::Vec2 BlockCenterOffset(const std::vector<TableBlockTile>& tiles);

// The anchor cell of a block whose origin stands at `origin` (board-origin space). Halves go to the even
// neighbour. The cell may lie outside the board; callers test it.
GridCell SnapAnchor(engine::Vec2 origin);

// How far a held block is lifted above the finger.
inline constexpr float kDragLift = 150.0f;

// Where a held block's origin stands for a pointer at `pointer` (in the drag container's space): centred on
// the pointer by the block's centre offset and lifted above the finger.
inline engine::Vec2 DragOrigin(engine::Vec2 pointer, engine::Vec2 center_offset) {
  return pointer + center_offset + engine::Vec2(0.0f, kDragLift);
}

// The anchor cell under a held block: what every press, drag and release reports.
inline GridCell DragAnchor(engine::Vec2 pointer, engine::Vec2 center_offset) {
  return SnapAnchor(DragOrigin(pointer, center_offset));
}
