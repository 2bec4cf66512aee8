#pragma once
// An exact-cover solver for one stage: which ways the blocks can be laid so that every playable cell is
// covered exactly once, under the game's placement rule (anchors on the board, tiles on free ENABLE cells).
// Layouts are sets of covered cells: a block may be anchored anywhere that puts its tiles there. It knows
// nothing of the stage's own solution. Blocks of the same shape are interchangeable, so two
// layouts that only swap identical blocks count once.
#include <cstdint>
#include <vector>

#include "core/TableStage.h"

struct SolveResult {
  int64_t solutions = 0;      // distinct layouts found, at most the cap
  int64_t nodes = 0;          // search steps taken (placements tried)
  std::vector<int> anchor_x;  // the first layout found: anchor of each block in table order
  std::vector<int> anchor_y;  // (empty when there is none)
};

class StageSolver {
 public:
  explicit StageSolver(const TableStage& stage);  // keeps a reference to the stage's blocks

  // Searches until `cap` layouts are found (cap 1: is there any?). Effort is bounded by `node_limit`.
  SolveResult Solve(int64_t cap, int64_t node_limit = 50'000'000) const;

  // False when the stage cannot even be set up (a cell list that is not 9 x 6, a block without tiles, more
  // tiles than playable cells); the solve then finds nothing.
  bool valid() const { return m_valid; }

 private:
  struct Placement {
    uint64_t mask;
    int anchor_x, anchor_y;
  };
  struct Group {
    std::vector<int> blocks;  // table positions of the blocks of this shape
    // by_first_cell[c]: placements whose lowest cell is c
    std::vector<std::vector<Placement>> by_first_cell;
  };
  void Search(uint64_t covered, std::vector<int>& left, SolveResult& result, int64_t cap, int64_t node_limit,
              std::vector<std::pair<int, const Placement*>>& path) const;

  bool m_valid = true;
  uint64_t m_enable = 0;
  int m_block_count = 0;
  const std::vector<TableBlock>* m_blocks = nullptr;  // the stage outlives the solver
  std::vector<Group> m_groups;
};

// A block's shape independent of where its anchor sits: the tiles as offsets from the lowest-left tile.
// Two blocks have the same shape exactly when their canonical tile lists are equal.
std::vector<TableBlockTile> CanonicalShape(const std::vector<TableBlockTile>& tiles);
