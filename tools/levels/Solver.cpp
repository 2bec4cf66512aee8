#include "tools/levels/Solver.h"

#include <algorithm>
#include <bit>

#include "core/HexGrid.h"
#include "core/TableManager.h"

namespace {
constexpr int kW = TableManager::m_map_max_x;
constexpr int kH = TableManager::m_map_max_y;
int CellBit(int x, int y) {
  return x * kH + y;
}

// The cells of the tiles anchored at (ax, ay), or 0 when one is off the board or not in `enable`.
uint64_t TilesMask(const std::vector<TableBlockTile>& tiles, int ax, int ay, uint64_t enable) {
  uint64_t mask = 0;
  for (const auto& t : tiles) {
    GridCell c = TileCell(ax, ay, t.x, t.y);
    if (c.x < 0 || c.y < 0 || c.x >= kW || c.y >= kH) return 0;
    uint64_t bit = uint64_t{1} << CellBit(c.x, c.y);
    if (!(enable & bit)) return 0;
    mask |= bit;
  }
  return mask;
}
// Anchors to try so that every placement of the tiles on the board is met: [x0, x1) x [y0, y1).
struct AnchorRange {
  int x0, x1, y0, y1;
};
AnchorRange AnchorsFor(const std::vector<TableBlockTile>& tiles) {
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (const auto& t : tiles) {
    min_x = std::min(min_x, t.x), max_x = std::max(max_x, t.x);
    min_y = std::min(min_y, t.y), max_y = std::max(max_y, t.y);
  }
  // Clamped so that absurd offsets cost no time; such tiles never land on the board anyway.
  auto clamp = [](int v) { return std::max(-64, std::min(64, v)); };
  return {clamp(-max_x), clamp(kW - min_x), clamp(-max_y - 1), clamp(kH - min_y)};
}
}  // namespace

std::vector<TableBlockTile> CanonicalShape(const std::vector<TableBlockTile>& tiles) {
  // Physical height in half rows: odd offset columns stand half a row up.
  auto height2 = [](const TableBlockTile& t) { return 2 * t.y + (t.x & 1); };
  std::vector<TableBlockTile> out;
  if (tiles.empty()) return out;
  TableBlockTile base = tiles[0];
  for (const auto& t : tiles) {
    if (t.x < base.x || (t.x == base.x && height2(t) < height2(base))) base = t;
  }
  for (const auto& t : tiles) {
    int dx = t.x - base.x;
    int dh = height2(t) - height2(base) - (dx & 1);
    out.push_back({dx, dh / 2});
  }
  std::sort(out.begin(), out.end(), [](const TableBlockTile& a, const TableBlockTile& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

StageSolver::StageSolver(const TableStage& stage) {
  const auto& tiles = stage.map.tiles;
  if (static_cast<int>(tiles.size()) != kW) m_valid = false;
  for (int x = 0; m_valid && x < kW; ++x) {
    if (static_cast<int>(tiles[x].size()) != kH) {
      m_valid = false;
      break;
    }
    for (int y = 0; y < kH; ++y) {
      if (tiles[x][y].type == MAP_TILE_TYPE::ENABLE) m_enable |= uint64_t{1} << CellBit(x, y);
    }
  }
  m_block_count = static_cast<int>(stage.blocks.size());
  m_blocks = &stage.blocks;
  size_t total_tiles = 0;
  for (const auto& block : stage.blocks) {
    if (block.tiles.empty()) m_valid = false;
    total_tiles += block.tiles.size();
  }
  if (total_tiles != static_cast<size_t>(std::popcount(m_enable))) m_valid = false;
  if (!m_valid) return;

  // Group the blocks by shape, then list every placement of each shape by its lowest cell.
  std::vector<std::vector<TableBlockTile>> shapes;
  for (int b = 0; b < m_block_count; ++b) {
    auto shape = CanonicalShape(stage.blocks[b].tiles);
    if (shape.size() != stage.blocks[b].tiles.size()) {
      m_valid = false;  // a repeated tile can never be laid
      return;
    }
    auto found = std::find(shapes.begin(), shapes.end(), shape);
    if (found == shapes.end()) {
      shapes.push_back(shape);
      m_groups.emplace_back();
      m_groups.back().blocks.push_back(b);
      const auto& own = stage.blocks[b].tiles;
      auto& by_cell = m_groups.back().by_first_cell;
      by_cell.resize(kW * kH);
      // Every translation that keeps the tiles on playable cells; the anchor itself may fall anywhere.
      AnchorRange range = AnchorsFor(own);
      for (int ax = range.x0; ax < range.x1; ++ax) {
        for (int ay = range.y0; ay < range.y1; ++ay) {
          uint64_t mask = TilesMask(own, ax, ay, m_enable);
          if (mask) by_cell[std::countr_zero(mask)].push_back({mask, ax, ay});
        }
      }
    } else {
      m_groups[found - shapes.begin()].blocks.push_back(b);
    }
  }
}

SolveResult StageSolver::Solve(int64_t cap, int64_t node_limit) const {
  SolveResult result;
  if (!m_valid) return result;
  std::vector<int> left;
  for (const auto& g : m_groups) left.push_back(static_cast<int>(g.blocks.size()));
  std::vector<std::pair<int, const Placement*>> path;
  Search(0, left, result, cap, node_limit, path);
  return result;
}

void StageSolver::Search(uint64_t covered, std::vector<int>& left, SolveResult& result, int64_t cap,
                         int64_t node_limit, std::vector<std::pair<int, const Placement*>>& path) const {
  uint64_t open = m_enable & ~covered;
  if (open == 0) {
    ++result.solutions;
    if (result.anchor_x.empty()) {
      // Hand the layout out in table order; identical blocks take their placements in order.
      result.anchor_x.assign(m_block_count, -1);
      result.anchor_y.assign(m_block_count, -1);
      // Identical blocks may be anchored on different tiles: find each block's own anchor for its cells.
      std::vector<size_t> next(m_groups.size(), 0);
      for (const auto& [group, placement] : path) {
        int block = m_groups[group].blocks[next[group]++];
        const auto& tiles = (*m_blocks)[block].tiles;
        AnchorRange range = AnchorsFor(tiles);
        bool found = false;
        for (int ax = range.x0; ax < range.x1 && !found; ++ax)
          for (int ay = range.y0; ay < range.y1 && !found; ++ay)
            if (TilesMask(tiles, ax, ay, m_enable) == placement->mask) {
              result.anchor_x[block] = ax;
              result.anchor_y[block] = ay;
              found = true;
            }
      }
    }
    return;
  }
  int cell = std::countr_zero(open);
  for (size_t g = 0; g < m_groups.size(); ++g) {
    if (left[g] == 0) continue;
    for (const Placement& p : m_groups[g].by_first_cell[cell]) {
      if (p.mask & covered) continue;
      if (++result.nodes > node_limit) return;
      --left[g];
      path.emplace_back(static_cast<int>(g), &p);
      Search(covered | p.mask, left, result, cap, node_limit, path);
      path.pop_back();
      ++left[g];
      if (result.solutions >= cap || result.nodes > node_limit) return;
    }
  }
}
