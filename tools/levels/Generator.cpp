/*
 * Builds the game's level content from the theme plans and writes it as JSON files. For each
 * stage, GenerateContent makes many random candidates with the maker for the mode, counts their
 * solutions with the solver and keeps the one closest to a target, then sorts each theme by
 * difficulty. The makers share one route: shape a board, cut it into connected pieces, turn the
 * pieces into blocks and lay those out in the waiting area. Random draws come from one shared
 * stream, so adding or reordering a draw changes what is generated after it in that theme.
 */
#include "tools/levels/Generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "core/HexGrid.h"
#include "core/TableInfo.h"
#include "core/TableManager.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "tools/levels/ContentPlan.h"
#include "tools/levels/Solver.h"
#include "tools/levels/Verify.h"

namespace {

// Loops and flag arrays follow these sizes, but MakeDouble also names columns 3, 4 and 5 outright,
// so a different board width needs changes there too.
constexpr int kW = TableManager::m_map_max_x;
constexpr int kH = TableManager::m_map_max_y;
constexpr int kWaitW = TableManager::m_wait_max_x;
constexpr int kWaitH = TableManager::m_wait_max_y;

using Cell = GridCell;
using CellList = std::vector<Cell>;

// The six neighbours as offsets for an even anchor; TileCell turns them for odd columns.
constexpr std::array<TableBlockTile, 6> kNeighbourOffsets = {
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}}};

// Callers use the result as an index into n items, so they count on 0 to n - 1 and must pass n of
// at least 1.
int Rand(int n) {
  return engine::Random::Range(0, n);
}

// Walks from the back and swaps each element with one at or before it. Empty and one-element
// vectors take no random draw.
template <class T>
void Shuffle(std::vector<T>& v) {
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Rand(i + 1)]);
}

bool OnBoard(Cell c) {
  return c.x >= 0 && c.y >= 0 && c.x < kW && c.y < kH;
}

// The result may contain cells outside the board. Callers filter them, mostly through
// CellSet::Has, which answers false for such cells.
std::array<Cell, 6> Neighbours(Cell c) {
  std::array<Cell, 6> out;
  for (int i = 0; i < 6; ++i) out[i] = TileCell(c.x, c.y, kNeighbourOffsets[i].x, kNeighbourOffsets[i].y);
  return out;
}

// Heights are counted in half cells because odd columns sit half a cell higher. Each column step
// can also cover one half cell of height, and only the rest costs whole vertical steps. From (0,
// 0) to (2, 3), dx is 2 and dh is 6, giving 2 + (6 - 2) / 2 = 4. The parities of dh and dx agree,
// so the division is exact whenever it counts.
int HexDistance(Cell a, Cell b) {
  int dx = std::abs(a.x - b.x);
  int dh = std::abs((2 * a.y + (a.x & 1)) - (2 * b.y + (b.x & 1)));
  return dx + std::max(0, (dh - dx) / 2);
}

// A set of board cells as a grid of flags.
struct CellSet {
  std::array<bool, kW * kH> on{};
  bool Has(Cell c) const { return OnBoard(c) && on[c.x * kH + c.y]; }
  // Unlike Has, this does no bounds check, so the cell must be on the board.
  void Set(Cell c, bool v) { on[c.x * kH + c.y] = v; }
  // Cells come out column by column, from low to high y. Seeded runs depend on this fixed order,
  // since shuffles and random picks start from it.
  CellList List() const {
    CellList out;
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y)
        if (on[x * kH + y]) out.push_back({x, y});
    return out;
  }
  int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }
};

// Flood fill from each cell not yet seen. An empty set has 0 parts, so the callers' test for
// exactly 1 also refuses to remove the last cell.
int CountComponents(const CellSet& set) {
  CellSet seen;
  int parts = 0;
  for (const Cell& start : set.List()) {
    if (seen.Has(start)) continue;
    ++parts;
    CellList stack = {start};
    seen.Set(start, true);
    while (!stack.empty()) {
      Cell c = stack.back();
      stack.pop_back();
      for (Cell n : Neighbours(c)) {
        if (set.Has(n) && !seen.Has(n)) {
          seen.Set(n, true);
          stack.push_back(n);
        }
      }
    }
  }
  return parts;
}

// The cells of a w x h rectangle, centred on the board (odd widths on column 4, even ones on 3.5).
CellSet CentredRect(int w, int h) {
  // With nine columns, a width of 4 starts at (9 - 1 - 4) / 2 = 2 and covers columns 2 to 5, while
  // a width of 5 also starts at 2 and covers 2 to 6.
  int x0 = (w % 2 == 1) ? (kW - w) / 2 : (kW - 1 - w) / 2;
  int y0 = (kH - h) / 2;
  CellSet set;
  for (int x = x0; x < x0 + w; ++x)
    for (int y = y0; y < y0 + h; ++y) set.Set({x, y}, true);
  return set;
}

// A rectangle a little larger than `area`, landscape when it can be.
std::pair<int, int> PickRect(int area, int max_w = kW) {
  std::vector<std::pair<int, int>> fits, wide;
  for (int w = 1; w <= max_w; ++w)
    for (int h = 1; h <= kH; ++h) {
      int a = w * h;
      // For an area of 16 the limit is 24.2, so rectangles of 16 to 24 cells qualify. The surplus
      // is what Carve later removes to roughen the outline.
      if (a < area || a > area * 1.45 + 1) continue;
      fits.push_back({w, h});
      if (w >= h && h >= 2) wide.push_back({w, h});
    }
  if (!wide.empty()) return wide[Rand(static_cast<int>(wide.size()))];
  if (!fits.empty()) return fits[Rand(static_cast<int>(fits.size()))];
  // Reached when no rectangle is big enough. The board then has fewer cells than asked for, Carve
  // gets a negative count and does nothing, and the caller's count check rejects the attempt.
  return {max_w, kH};
}

// Removes `count` cells from the outline, keeping the set in one piece and its outermost columns.
void Carve(CellSet& set, int count) {
  auto cells = set.List();
  if (cells.empty()) return;
  int min_x = kW, max_x = -1;
  // The column limits are taken once, before any removal, because they describe the width that has
  // to survive.
  for (Cell c : cells) min_x = std::min(min_x, c.x), max_x = std::max(max_x, c.x);
  for (int done = 0, tries = 0; done < count && tries < 400; ++tries) {
    cells = set.List();
    Shuffle(cells);
    bool removed = false;
    for (Cell c : cells) {
      bool border = false;
      // A cell belongs to the outline when a neighbour is missing from the set; neighbours beyond
      // the board edge count as missing.
      for (Cell n : Neighbours(c)) border = border || !set.Has(n);
      if (!border) continue;
      int column_left = 0;
      for (Cell o : cells) column_left += (o.x == c.x);
      // The last cell of the leftmost or rightmost column stays, otherwise the board would get
      // narrower and lose its centring.
      if ((c.x == min_x || c.x == max_x) && column_left <= 1) continue;
      set.Set(c, false);
      // The removal is a trial: if it splits the set, the cell is put back and the next one in the
      // shuffled list is tried.
      if (CountComponents(set) == 1) {
        removed = true;
        ++done;
        break;
      }
      set.Set(c, true);
    }
    // A whole pass without a removable cell means that further passes would fail as well. The set
    // may then still be too large, so callers compare its count with the one they wanted.
    if (!removed) break;
  }
}

// Splits the cells into n connected pieces of min_size ... max_size cells by growing them from spread-out
// seeds. Empty when it does not work out this time.
std::vector<CellList> Partition(const CellList& cells, int n, int min_size, int max_size) {
  // The sizes must be able to add up: 20 cells in 5 pieces of 2 to 6 work because 10 <= 20 <= 30.
  if (n <= 0 || static_cast<int>(cells.size()) < n * min_size ||
      static_cast<int>(cells.size()) > n * max_size)
    return {};
  CellSet free_cells;
  for (Cell c : cells) free_cells.Set(c, true);
  std::vector<CellList> pieces(n);
  // Seeds far apart: each next seed among the cells farthest from those taken.
  CellList pool = cells;
  Cell first = pool[Rand(static_cast<int>(pool.size()))];
  pieces[0].push_back(first);
  free_cells.Set(first, false);
  for (int i = 1; i < n; ++i) {
    int best = -1;
    CellList candidates;
    for (Cell c : pool) {
      if (!free_cells.Has(c)) continue;
      // d becomes the distance to the nearest seed so far; 1000 is just larger than any distance
      // on the board.
      int d = 1000;
      for (int j = 0; j < i; ++j) d = std::min(d, HexDistance(c, pieces[j][0]));
      if (d > best) best = d, candidates.clear();
      // Cells one step nearer than the best are accepted too, for variety, but a new best clears
      // the list. Distances 3, 4, 3, 5, 4 in pool order leave the cells at 5 and the last 4.
      if (d >= best - 1) candidates.push_back(c);
    }
    if (candidates.empty()) return {};
    Cell seed = candidates[Rand(static_cast<int>(candidates.size()))];
    pieces[i].push_back(seed);
    free_cells.Set(seed, false);
  }
  int left = static_cast<int>(cells.size()) - n;
  while (left > 0) {
    // Grow the smallest piece that can grow (sometimes any), onto a random free neighbour.
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    Shuffle(order);
    // In about seven rounds of ten the smallest pieces go first, which evens out the sizes. The
    // sort is stable, so equal pieces keep their shuffled order; the other rounds use that order
    // as it is.
    if (Rand(10) < 7)
      std::stable_sort(order.begin(), order.end(),
                       [&](int a, int b) { return pieces[a].size() < pieces[b].size(); });
    bool grown = false;
    for (int i : order) {
      if (static_cast<int>(pieces[i].size()) >= max_size) continue;
      CellList options;
      // A free cell that touches the piece through several tiles is listed once for each, so it is
      // more likely to be picked and pieces tend to stay compact.
      for (Cell c : pieces[i])
        for (Cell nb : Neighbours(c))
          if (free_cells.Has(nb)) options.push_back(nb);
      if (options.empty()) continue;
      Cell pick = options[Rand(static_cast<int>(options.size()))];
      pieces[i].push_back(pick);
      free_cells.Set(pick, false);
      --left;
      grown = true;
      break;
    }
    // Cells are left but each piece is either full or walled in. The cut is given up rather than
    // repaired; the makers report failure and a new attempt starts.
    if (!grown) return {};
  }
  // Growing respects only the upper limit, so a piece that was shut in early can still be too
  // small here.
  for (const auto& p : pieces)
    if (static_cast<int>(p.size()) < min_size) return {};
  return pieces;
}

// A block for a piece lying with its anchor at `anchor`.
TableBlock MakeBlock(const CellList& piece, Cell anchor) {
  // The anchor doubles as the hint position, so the block's place in the solution is recorded
  // here. It need not be one of the piece's cells. The waiting position is filled in later by
  // PackWaiting.
  TableBlock block;
  block.hint_posi_x = anchor.x;
  block.hint_posi_y = anchor.y;
  CellList sorted = piece;
  // Sorting makes the tile order depend on the cells alone and not on the order in which the piece
  // grew.
  std::sort(sorted.begin(), sorted.end(), [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  for (Cell c : sorted) block.tiles.push_back(TileOffset(anchor.x, anchor.y, c.x, c.y));
  return block;
}

// Lays the blocks out in the waiting area, column by column, then centres them on the waiting grid. It
// first keeps a free cell between blocks; when they do not fit that way it only keeps other blocks out of
// each block's hollows (cells touching two of its tiles, such as the gap of a two-part block); last it
// packs them tight. False when they do not fit at all.
bool PackWaiting(std::vector<TableBlock>& blocks) {
  enum class Spacing { Gap, Hollows, Tight };
  auto inside = [](Cell c) { return c.x >= 0 && c.y >= 0 && c.x < kWaitW && c.y < kWaitH; };
  // Each spacing starts again from an empty grid, and positions left over from a failed try are
  // overwritten by the next one.
  for (Spacing spacing : {Spacing::Gap, Spacing::Hollows, Spacing::Tight}) {
    std::array<int, kWaitW * kWaitH> owner;  // tiles
    std::array<int, kWaitW * kWaitH> keep;   // cells other blocks must leave free
    owner.fill(-1);
    keep.fill(-1);
    bool all = true;
    std::vector<int> order(blocks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Bigger blocks first pack tighter; each keeps its own table position.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return blocks[a].tiles.size() > blocks[b].tiles.size(); });
    for (int b : order) {
      bool placed = false;
      // Anchor positions are tried from the left column on, from the highest row down, and the
      // first that fits is taken without going back. The anchor itself has to lie on the waiting
      // grid even when it is not a tile of the block.
      for (int wx = 0; wx < kWaitW && !placed; ++wx) {
        for (int wy = kWaitH - 1; wy >= 0 && !placed; --wy) {
          CellList cells;
          bool fits = true;
          for (const auto& t : blocks[b].tiles) {
            // TileCell adapts the offsets to the parity of the anchor's column, so the block keeps
            // its shape wherever it is tried.
            Cell c = TileCell(wx, wy, t.x, t.y);
            if (!inside(c) || owner[c.x * kWaitH + c.y] >= 0 || keep[c.x * kWaitH + c.y] >= 0) {
              fits = false;
              break;
            }
            cells.push_back(c);
          }
          if (!fits) continue;
          // This block's own hollows and ring, which must not already hold another block's tile.
          std::map<std::pair<int, int>, int> touching;
          // Counts how many of this block's tiles touch each nearby cell. Cells touched once form
          // the outer ring; those touched at least twice are the hollows.
          for (Cell c : cells)
            for (Cell n : Neighbours(c))
              if (inside(n)) ++touching[{n.x, n.y}];
          std::vector<Cell> reserve;
          for (const auto& [xy, count] : touching) {
            Cell n{xy.first, xy.second};
            bool own = std::find(cells.begin(), cells.end(), n) != cells.end();
            if (own) continue;
            bool wanted = spacing == Spacing::Gap || (spacing == Spacing::Hollows && count >= 2);
            if (!wanted) continue;
            // The keep marks only hold off blocks placed later, so tiles that are already there
            // have to be checked here.
            if (owner[n.x * kWaitH + n.y] >= 0) fits = false;
            reserve.push_back(n);
          }
          if (!fits) continue;
          for (Cell c : cells) owner[c.x * kWaitH + c.y] = b;
          // Two blocks may reserve the same cell, and the later mark simply replaces the earlier
          // one. One free cell between blocks is therefore enough for both.
          for (Cell n : reserve) keep[n.x * kWaitH + n.y] = b;
          blocks[b].wait_posi_x = wx;
          blocks[b].wait_posi_y = wy;
          placed = true;
        }
      }
      if (!placed) {
        all = false;
        break;
      }
    }
    if (!all) continue;
    // Centre the used columns on the middle column, moving by whole column pairs so no block changes shape.
    int min_c = kWaitW, max_c = -1;
    for (const auto& block : blocks)
      for (const auto& t : block.tiles) {
        Cell c = TileCell(block.wait_posi_x, block.wait_posi_y, t.x, t.y);
        // The anchor column is included because an anchor outside the tiles must also stay on the
        // grid after the move.
        min_c = std::min({min_c, c.x, block.wait_posi_x});
        max_c = std::max({max_c, c.x, block.wait_posi_x});
      }
    int shift = ((kWaitW - 1) - (min_c + max_c)) / 2;
    // Rounds towards zero to an even number: 3 becomes 2 and -3 becomes -2. An odd shift would
    // change the parity of the columns and with it what the offsets mean.
    shift -= shift % 2;
    if (min_c + shift >= 0 && max_c + shift < kWaitW)
      for (auto& block : blocks) block.wait_posi_x += shift;
    return true;
  }
  return false;
}

// Fills in the complete grid so that later code can address any board cell as tiles[x][y] and only
// needs to change its type.
TableStage EmptyStage(int index) {
  TableStage stage;
  stage.index = index;
  stage.map.tiles.resize(kW);
  for (int x = 0; x < kW; ++x)
    for (int y = 0; y < kH; ++y) stage.map.tiles[x].push_back({MAP_TILE_TYPE::EMPTY, x, y});
  return stage;
}

// Board origin: even when the used columns are centred on a half column.
void ChooseOrigin(TableStage& stage) {
  int min_x = kW, max_x = -1;
  for (int x = 0; x < kW; ++x)
    for (int y = 0; y < kH; ++y)
      if (stage.map.tiles[x][y].type != MAP_TILE_TYPE::EMPTY)
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
  // With nine columns the limit is 7. Columns 2 to 5 add up to 7 and give an even map; columns 0
  // to 8 add up to 8 and do not. The tile types must be set before this runs.
  stage.isEvenMap = (min_x + max_x) <= kW - 2;
  stage.isEvenWaitBlock = false;
}

// Assembles a stage from its board and pieces; the block order (the hint order) is shuffled.
bool Assemble(TableStage& stage, const CellSet& playable, const CellSet& obstacles,
              std::vector<TableBlock> blocks) {
  for (Cell c : playable.List()) stage.map.tiles[c.x][c.y].type = MAP_TILE_TYPE::ENABLE;
  for (Cell c : obstacles.List()) stage.map.tiles[c.x][c.y].type = MAP_TILE_TYPE::OBSTACLE;
  // The shuffle has to come before the numbering, so that each index matches the block's final
  // position in the list.
  Shuffle(blocks);
  for (size_t i = 0; i < blocks.size(); ++i) blocks[i].index = static_cast<int>(i);
  // On failure the stage already has its tiles set, so it cannot be used for another attempt;
  // GenerateContent creates an empty one each time.
  if (!PackWaiting(blocks)) return false;
  stage.blocks = std::move(blocks);
  ChooseOrigin(stage);
  return true;
}

std::pair<int, int> PieceSizes(int cells, int blocks) {
  // Allows about two cells either side of the average, at most 8, and no single cells once the
  // average reaches 3. For 20 cells in 5 blocks the average is 4 and the range is 2 to 6. The last
  // line keeps the range valid for averages so high that lo passes 8.
  double avg = static_cast<double>(cells) / blocks;
  int lo = std::max(1, static_cast<int>(std::floor(avg)) - 2);
  int hi = std::min(8, static_cast<int>(std::ceil(avg)) + 2);
  if (avg >= 3) lo = std::max(lo, 2);
  return {lo, std::max(hi, lo)};
}

Cell RandomTile(const CellList& piece) {
  return piece[Rand(static_cast<int>(piece.size()))];
}

// Classic: a centred rectangle with a ragged outline, cut into connected blocks.
bool MakeClassic(TableStage& stage, int blocks, int cells) {
  auto [w, h] = PickRect(cells);
  CellSet board = CentredRect(w, h);
  // Carve can stop early, so the exact count is checked before the board is cut. An attempt that
  // misses it is dropped.
  Carve(board, board.Count() - cells);
  if (board.Count() != cells) return false;
  auto [lo, hi] = PieceSizes(cells, blocks);
  auto pieces = Partition(board.List(), blocks, lo, hi);
  if (pieces.empty()) return false;
  std::vector<TableBlock> made;
  for (const auto& p : pieces) made.push_back(MakeBlock(p, RandomTile(p)));
  return Assemble(stage, board, CellSet{}, std::move(made));
}

// Places the shapes one after another, each touching those before, inside `area`. The cells used, or
// empty when no arrangement is found within the step budget.
CellList PlaceShapes(const std::vector<CellList>& shapes, const CellSet& area) {
  CellSet used;
  CellList result;
  // The budget is shared by the whole search and counts every target tried. Once it is used up,
  // each level of the recursion fails at its next target and the search unwinds quickly.
  int budget = 4000;
  std::vector<int> order(shapes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  Shuffle(order);
  std::function<bool(size_t)> place = [&](size_t k) -> bool {
    if (k == order.size()) return true;
    const CellList& shape = shapes[order[k]];
    // Translations that move the shape's first cell onto a cell of the area.
    CellList targets = area.List();
    Shuffle(targets);
    Cell base = shape[0];
    for (Cell t : targets) {
      if (--budget < 0) return false;
      CellList moved;
      // The first shape has nothing to touch; each later one must border a used cell, which keeps
      // the region in one piece.
      bool ok = true, touches = (k == 0);
      for (Cell c : shape) {
        // Physical translation of base onto t, applied to c.
        TableBlockTile off = TileOffset(base.x, base.y, c.x, c.y);
        Cell m = TileCell(t.x, t.y, off.x, off.y);
        if (!area.Has(m) || used.Has(m)) {
          ok = false;
          break;
        }
        moved.push_back(m);
      }
      if (!ok) continue;
      for (Cell m : moved)
        for (Cell n : Neighbours(m)) touches = touches || used.Has(n);
      if (!touches) continue;
      for (Cell m : moved) used.Set(m, true);
      if (place(k + 1)) return true;
      // Takes the shape back out, so that the next target is tried against the same cells as
      // before.
      for (Cell m : moved) used.Set(m, false);
    }
    return false;
  };
  if (!place(0)) return {};
  // Returns only the covered cells, not which shape lies where. MakeDouble finds a layout for them
  // with the solver.
  return used.List();
}

// Double: two regions side by side; the right one is built from the same shapes as the left one, so
// every shape comes as a pair of identical blocks.
bool MakeDouble(TableStage& stage, int blocks, int cells) {
  // GenerateContent has already made both numbers even, so halving loses nothing.
  int half = cells / 2, pairs = blocks / 2;
  std::vector<std::pair<int, int>> dims;
  for (int w = 1; w <= 4; ++w)
    for (int h = 2; h <= kH; ++h)
      if (w * h >= half && w * h <= half * 1.4 + 1) dims.push_back({w, h});
  if (dims.empty()) return false;
  auto [w, h] = dims[Rand(static_cast<int>(dims.size()))];
  int y0 = (kH - h) / 2;
  // The left region ends at column 3 and the right one starts at column 5. Column 4 stays empty,
  // which is what keeps the two regions apart.
  CellSet left, right_area;
  for (int x = 4 - w; x <= 3; ++x)
    for (int y = y0; y < y0 + h; ++y) left.Set({x, y}, true);
  // The right area gets an extra row above and below where the board allows it, giving the shapes
  // room to settle into a different outline.
  for (int x = 5; x <= 4 + w; ++x)
    for (int y = std::max(0, y0 - 1); y < std::min(kH, y0 + h + 1); ++y) right_area.Set({x, y}, true);
  Carve(left, left.Count() - half);
  if (left.Count() != half) return false;
  auto [lo, hi] = PieceSizes(half, pairs);
  auto pieces = Partition(left.List(), pairs, lo, hi);
  if (pieces.empty()) return false;
  CellList right_cells = PlaceShapes(pieces, right_area);
  if (right_cells.empty()) return false;
  CellSet right;
  for (Cell c : right_cells) right.Set(c, true);
  // The right region's own cut into the same shapes, found by the solver's search on that region alone.
  TableStage probe = EmptyStage(0);
  for (Cell c : right_cells) probe.map.tiles[c.x][c.y].type = MAP_TILE_TYPE::ENABLE;
  for (const auto& p : pieces) {
    // The left copy is anchored on one of its own tiles. Its twin shares the same offsets, so only
    // the hint position has to change later.
    TableBlock b = MakeBlock(p, p[0]);
    probe.blocks.push_back(b);
  }
  // One solution is enough, because only some valid placement of the shapes on the right is needed
  // for the hints.
  SolveResult right_layout = StageSolver(probe).Solve(1);
  if (right_layout.solutions == 0) return false;
  std::vector<TableBlock> made;
  // The solver's anchors are read with the same index as the probe's blocks, so that list must
  // keep the order of the pieces.
  for (size_t i = 0; i < pieces.size(); ++i) {
    made.push_back(probe.blocks[i]);  // left copy, anchored on its first cell
    TableBlock twin = probe.blocks[i];
    twin.hint_posi_x = right_layout.anchor_x[i];
    twin.hint_posi_y = right_layout.anchor_y[i];
    if (!OnBoard({twin.hint_posi_x, twin.hint_posi_y})) return false;
    made.push_back(twin);
  }
  CellSet playable = left;
  for (Cell c : right_cells) playable.Set(c, true);
  return Assemble(stage, playable, CellSet{}, std::move(made));
}

// Obstacles are drawn cells that cannot be filled, while holes go back to being empty. The anchor
// percentage is rolled for each block, the split percentage once for the stage.
struct TrickShape {
  int obstacles, holes;
  int off_anchor_percent;
  int split_percent;
};

// Trick: obstacles and holes inside the board, blocks anchored away from their tiles, and blocks in two
// parts.
bool MakeTrick(TableStage& stage, int blocks, int cells, const TrickShape& trick) {
  int blocked = trick.obstacles + trick.holes;
  // The rectangle is sized for playable and blocked cells together, so exactly the requested
  // number of playable cells remains after blocking.
  auto [w, h] = PickRect(cells + blocked);
  CellSet board = CentredRect(w, h);
  Carve(board, board.Count() - (cells + blocked));
  if (board.Count() != cells + blocked) return false;
  // Blocked cells are taken from the inside, keeping the playable cells in one piece.
  CellSet obstacles, playable = board;
  for (int i = 0; i < blocked; ++i) {
    CellList inner;
    for (Cell c : playable.List()) {
      int around = 0;
      // Neighbours are counted on the full board, not on what is still playable, so blocked cells
      // may lie side by side.
      for (Cell n : Neighbours(c)) around += board.Has(n);
      if (around >= 5) inner.push_back(c);
    }
    Shuffle(inner);
    bool done = false;
    for (Cell c : inner) {
      playable.Set(c, false);
      if (CountComponents(playable) == 1) {
        // The first cells blocked become obstacles. Later ones enter neither set, keep the EMPTY
        // type from EmptyStage and so become holes.
        if (i < trick.obstacles) obstacles.Set(c, true);
        done = true;
        break;
      }
      playable.Set(c, true);
    }
    if (!done) return false;
  }
  bool split = Rand(100) < trick.split_percent;
  // One piece more is cut when splitting, since joining two of them brings the number back to the
  // requested blocks.
  int parts = blocks + (split ? 1 : 0);
  auto [lo, hi] = PieceSizes(cells, parts);
  auto pieces = Partition(playable.List(), parts, std::max(1, lo - (split ? 1 : 0)), hi);
  if (pieces.empty()) return false;
  if (split) {
    // Join two pieces that do not touch but lie one cell apart into one block of two parts.
    bool joined = false;
    for (size_t a = 0; a < pieces.size() && !joined; ++a)
      for (size_t b = a + 1; b < pieces.size() && !joined; ++b) {
        if (pieces[a].size() + pieces[b].size() > 8) continue;
        int closest = 100;
        for (Cell p : pieces[a])
          for (Cell q : pieces[b]) closest = std::min(closest, HexDistance(p, q));
        // A distance of 2 means exactly one cell lies between the closest tiles. Touching pieces,
        // at distance 1, would merge into an ordinary block.
        if (closest != 2) continue;
        pieces[a].insert(pieces[a].end(), pieces[b].begin(), pieces[b].end());
        // b is greater than a, so erasing it does not move the piece that has just been extended.
        pieces.erase(pieces.begin() + static_cast<long>(b));
        joined = true;
      }
    if (!joined) return false;
  }
  std::vector<TableBlock> made;
  for (const auto& p : pieces) {
    Cell anchor = RandomTile(p);
    if (Rand(100) < trick.off_anchor_percent) {
      CellSet own;
      for (Cell c : p) own.Set(c, true);
      // Candidates are board cells next to the piece but not part of it, including obstacles,
      // holes and other blocks' cells. A cell bordering several tiles is listed several times and
      // is chosen more often.
      CellList around;
      for (Cell c : p)
        for (Cell n : Neighbours(c))
          if (OnBoard(n) && !own.Has(n)) around.push_back(n);
      if (!around.empty()) anchor = around[Rand(static_cast<int>(around.size()))];
    }
    made.push_back(MakeBlock(p, anchor));
  }
  return Assemble(stage, playable, obstacles, std::move(made));
}

// The two tutorial stages: the blocks lie where the tutorial accepts them and fill the board.
TableStage TutorialStage(int number) {
  // Each entry gives the anchor first and then the block's cells. Unlike in Assemble, the blocks
  // keep the order written here. Number 1 has two blocks of four cells; any other number gives two
  // blocks of five.
  TableStage stage = EmptyStage(number);
  std::vector<std::pair<Cell, CellList>> parts;
  if (number == 1) {
    parts = {{{1, 3}, {{1, 2}, {1, 3}, {2, 3}, {3, 3}}}, {{5, 2}, {{4, 3}, {5, 2}, {5, 3}, {6, 2}}}};
  } else {
    parts = {{{2, 1}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}}},
             {{3, 1}, {{3, 1}, {4, 1}, {4, 2}, {5, 1}, {6, 1}}}};
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    TableBlock block = MakeBlock(parts[i].second, parts[i].first);
    block.index = static_cast<int>(i);
    stage.blocks.push_back(block);
    for (Cell c : parts[i].second) stage.map.tiles[c.x][c.y].type = MAP_TILE_TYPE::ENABLE;
  }
  PackWaiting(stage.blocks);
  ChooseOrigin(stage);
  return stage;
}

// The json parameter lets callers pass table structs directly, converted on the way in. Without an
// indent, dump puts the value on one line.
std::string CompactJson(const nlohmann::json& j) {
  return j.dump();
}

// solutions stops counting at kSolutionCap, and nodes is the solver's count of search work, used
// as the effort in the difficulty score.
struct RatedStage {
  TableStage table;
  int64_t solutions = 0;
  int64_t nodes = 0;
};

constexpr int64_t kSolutionCap = 1000;

RatedStage Rate(TableStage stage) {
  // The stage must be solved before the return statement moves it away.
  SolveResult r = StageSolver(stage).Solve(kSolutionCap);
  return {std::move(stage), r.solutions, r.nodes};
}

// Creates the parent directory when the path has one. The error pointer may be null; otherwise it
// receives the path and the reason on failure.
bool WriteText(const std::string& path, const std::string& text, std::string* error) {
  auto slash = path.find_last_of('/');
  if (slash != std::string::npos) engine::Files::MakeDirectories(path.substr(0, slash));
  std::string why;
  if (!engine::Files::WriteTextAtomic(path, text, &why)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  return true;
}

// One row per line, with a comma after each but the last. No rows gives an opening and a closing
// bracket, which is still valid JSON.
std::string TableArrayText(const nlohmann::json& rows) {
  std::string out = "[\n";
  for (size_t i = 0; i < rows.size(); ++i)
    out += "  " + rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
  return out + "]\n";
}

std::string ThemeInfoLine(const ThemePlan& plan) {
  return fmt::format("Blocks {} to {}, {} levels", plan.blocks_first, plan.blocks_last, plan.stages);
}

}  // namespace

// Written by hand to get one board column and one block per line, so a change to a stage shows up
// as a few changed lines. Doubled braces are literal ones in the format string, and fmt prints the
// flags as true and false, as JSON requires.
std::string StageFileText(const TableStage& stage) {
  std::string out =
      fmt::format("{{\"index\":{},\"isEvenMap\":{},\"isEvenWaitBlock\":{},\n\"map\":{{\"tiles\":[\n",
                  stage.index, stage.isEvenMap, stage.isEvenWaitBlock);
  for (size_t x = 0; x < stage.map.tiles.size(); ++x)
    out += CompactJson(stage.map.tiles[x]) + (x + 1 < stage.map.tiles.size() ? ",\n" : "\n");
  out += "]},\n\"blocks\":[\n";
  for (size_t b = 0; b < stage.blocks.size(); ++b)
    out += CompactJson(stage.blocks[b]) + (b + 1 < stage.blocks.size() ? ",\n" : "\n");
  return out + "]}\n";
}

// Doubling the effort adds about 1 and doubling the layouts takes off 2. With 2 blocks, 8 cells, 4
// layouts and effort 15 the score is 4 + 2 + 4 - 4 = 6. Treating zero layouts as 1 avoids the
// logarithm of zero.
double DifficultyScore(int blocks, int cells, int64_t layouts, int64_t effort) {
  return 2.0 * blocks + 0.25 * cells + std::log2(static_cast<double>(effort) + 1.0) -
         2.0 * std::log2(static_cast<double>(std::max<int64_t>(layouts, 1)));
}

StageFeatures MeasureStage(const TableStage& stage) {
  StageFeatures f;
  f.blocks = static_cast<int>(stage.blocks.size());
  CellSet playable, drawn;
  for (const auto& column : stage.map.tiles)
    for (const auto& cell : column) {
      // Set does not check bounds, so cells outside the board are skipped first.
      if (!OnBoard({cell.x, cell.y})) continue;
      if (cell.type == MAP_TILE_TYPE::ENABLE) playable.Set({cell.x, cell.y}, true), ++f.cells;
      if (cell.type == MAP_TILE_TYPE::OBSTACLE) ++f.obstacles;
      if (cell.type != MAP_TILE_TYPE::EMPTY) drawn.Set({cell.x, cell.y}, true);
    }
  // Only playable cells count as connected here, so a line of obstacles can separate two regions.
  f.regions = CountComponents(playable);
  // Holes: empty cells with drawn cells on both sides in their column or their row.
  for (int x = 0; x < kW; ++x)
    for (int y = 0; y < kH; ++y) {
      if (drawn.Has({x, y})) continue;
      bool below = false, above = false, left = false, right = false;
      for (int yy = 0; yy < y; ++yy) below = below || drawn.Has({x, yy});
      for (int yy = y + 1; yy < kH; ++yy) above = above || drawn.Has({x, yy});
      for (int xx = 0; xx < x; ++xx) left = left || drawn.Has({xx, y});
      for (int xx = x + 1; xx < kW; ++xx) right = right || drawn.Has({xx, y});
      // The cell must have drawn cells in all four directions, at any distance. A notch open to
      // one side is not a hole.
      if (below && above && left && right) ++f.holes;
    }
  std::map<std::vector<std::pair<int, int>>, int> shapes;
  for (const auto& block : stage.blocks) {
    std::vector<std::pair<int, int>> key;
    for (const auto& t : CanonicalShape(block.tiles)) key.push_back({t.x, t.y});
    // Blocks with the same canonical shape share a key, which is how identical blocks are found.
    ++shapes[key];
    bool anchor_is_tile = false;
    for (const auto& t : block.tiles) anchor_is_tile = anchor_is_tile || (t.x == 0 && t.y == 0);
    if (!anchor_is_tile) ++f.off_anchor;
    // Parts: tiles joined through neighbours, with the offsets read as cells around an anchor at (0, 0).
    std::vector<int> part(block.tiles.size(), -1);
    int parts = 0;
    for (size_t i = 0; i < block.tiles.size(); ++i) {
      if (part[i] >= 0) continue;
      part[i] = parts;
      std::vector<size_t> stack = {i};
      while (!stack.empty()) {
        size_t k = stack.back();
        stack.pop_back();
        for (size_t j = 0; j < block.tiles.size(); ++j) {
          if (part[j] >= 0) continue;
          Cell a{block.tiles[k].x, block.tiles[k].y}, b{block.tiles[j].x, block.tiles[j].y};
          // Offsets can be negative, and the parity test in HexDistance still works for them.
          // Tiles at (0, 0) and (1, -1) give dx 1 and dh 1, so they are neighbours.
          if (HexDistance(a, b) == 1) part[j] = parts, stack.push_back(j);
        }
      }
      ++parts;
    }
    if (parts > 1) ++f.split;
  }
  for (const auto& [key, count] : shapes)
    if (count > 1) f.pair_blocks += count;
  return f;
}

bool GenerateContent(const GenerateOptions& options, std::string* error) {
  engine::Random::Seed(options.seed);
  const auto& themes = ContentThemes();
  // Shared by all themes, so a stage whose signature was already used is not chosen again in
  // another theme or mode.
  std::set<std::string> signatures;
  std::vector<std::string> text_ids;
  int total = 0;

  std::map<int, int> mode_theme_count;
  for (const auto& plan : themes) ++mode_theme_count[static_cast<int>(plan.mode)];
  std::map<int, int> mode_position;  // themes done so far in each mode

  for (const auto& plan : themes) {
    int mode = static_cast<int>(plan.mode);
    // Each theme draws from its own stream, so changing one theme's plan leaves the others as they were.
    engine::Random::Seed(options.seed * 1000003ull + static_cast<uint64_t>(ThemeKey(plan.mode, plan.index)));
    // How far the theme is along its mode: the ninth of 16 themes gives 8 / 16 = 0.5.
    double mode_from = static_cast<double>(mode_position[mode]) / mode_theme_count[mode];
    double mode_to = static_cast<double>(mode_position[mode] + 1) / mode_theme_count[mode];
    ++mode_position[mode];
    std::vector<RatedStage> stages;
    int trick_rank = plan.index;  // 1 ... 5
    for (int s = 0; s < plan.stages; ++s) {
      double f = plan.stages > 1 ? static_cast<double>(s) / (plan.stages - 1) : 0.0;
      if (plan.mode == MODE_TYPE::CLASSIC && plan.index == 1 && s < 2) {
        RatedStage rated = Rate(TutorialStage(s + 1));
        // Registered so that no generated stage repeats a tutorial stage.
        signatures.insert(StageSignature(rated.table));
        stages.push_back(std::move(rated));
        continue;
      }
      int span = plan.blocks_last - plan.blocks_first + 1;
      // Each block count gets an equal share of the theme. From 4 to 6 blocks the span is 3: f =
      // 0.5 gives 4 + 1 = 5, while f = 1 gives 7, which the min brings back to 6.
      int blocks = std::min(plan.blocks_last, plan.blocks_first + static_cast<int>(f * span));
      int cells = static_cast<int>(std::lround(plan.cells_first + f * (plan.cells_last - plan.cells_first)));
      if (plan.mode == MODE_TYPE::DOUBLE) {
        blocks -= blocks % 2;
        cells -= cells % 2;
      }
      // Fewer ways to solve along the theme and along the mode: the first stage of the first theme aims at
      // about a dozen layouts, every theme's last stage at a single one.
      double first_target = 12.0 - 9.0 * mode_from;
      // The target is the logarithm of the wanted number of layouts. Starting from 12, the middle
      // of the theme aims at the square root, about 3.5, and the end at log 1 = 0, a single
      // layout.
      double target = std::log(first_target) * (1.0 - f);
      (void)mode_to;
      RatedStage best;
      double best_score = 1e9;
      int found = 0;
      // Stops at 30 rated candidates or 6000 attempts, whichever comes first. Failed and repeated
      // stages use up attempts only.
      for (int attempt = 0; attempt < 6000 && found < 30; ++attempt) {
        TableStage stage = EmptyStage(s + 1);
        bool made = false;
        switch (plan.mode) {
          case MODE_TYPE::CLASSIC:
            made = MakeClassic(stage, blocks, cells);
            break;
          case MODE_TYPE::DOUBLE:
            made = MakeDouble(stage, blocks, cells);
            break;
          // Theme 5 gets 3 or 4 obstacles, 1 or 2 holes, a 55 percent chance of an outside anchor
          // and a 60 percent chance of a split. Below theme 3 there are no splits.
          default: {
            // More obstacles, holes, away anchors and two-part blocks in the later themes.
            TrickShape trick{1 + trick_rank / 2 + Rand(2), (trick_rank >= 2 ? 1 : 0) + Rand(2),
                             25 + 6 * trick_rank, trick_rank >= 3 ? 30 + 15 * (trick_rank - 3) : 0};
            made = MakeTrick(stage, blocks, cells, trick);
            break;
          }
        }
        if (!made) continue;
        std::string sig = StageSignature(stage);
        // Checked before rating, so no solver time goes into a stage that would be dropped.
        if (signatures.count(sig)) continue;
        RatedStage rated = Rate(std::move(stage));
        if (rated.solutions == 0) continue;  // cannot happen for a stage built from a solution
        ++found;
        // Distance from the target on the log scale, lower being better. The node term is tiny,
        // 0.01 for 100000 nodes, and mainly decides between candidates with the same number of
        // solutions in favour of the one needing more search.
        double score = std::abs(std::log(static_cast<double>(rated.solutions)) - target) - 1e-7 * rated.nodes;
        if (score < best_score) best_score = score, best = std::move(rated);
      }
      if (found == 0) {
        if (error)
          *error = fmt::format("could not make {} theme {} stage {} ({} blocks, {} cells)",
                               ModeLabel(plan.mode), plan.index, s + 1, blocks, cells);
        return false;
      }
      // Only the chosen stage is registered; rejected candidates may turn up again for a later
      // stage.
      signatures.insert(StageSignature(best.table));
      stages.push_back(std::move(best));
    }
    // Within a theme the stages follow their difficulty (the tutorial stages stay first).
    auto first_free = stages.begin() + ((plan.mode == MODE_TYPE::CLASSIC && plan.index == 1) ? 2 : 0);
    auto score = [](const RatedStage& r) {
      auto fe = MeasureStage(r.table);
      return DifficultyScore(fe.blocks, fe.cells, r.solutions, r.nodes);
    };
    std::stable_sort(first_free, stages.end(),
                     [&](const RatedStage& a, const RatedStage& b) { return score(a) < score(b); });
    std::string summary = fmt::format("{} theme {} \"{}\": {} stages (seed {})\n", ModeLabel(plan.mode),
                                      plan.index, plan.name, plan.stages, options.seed);
    summary +=
        "stage blocks cells obstacles holes regions pairs off-anchor split solutions effort difficulty\n";
    for (size_t i = 0; i < stages.size(); ++i) {
      // Stages were numbered when they were made, so they are renumbered after sorting to match
      // the file name built next.
      stages[i].table.index = static_cast<int>(i + 1);
      std::string asset = TableManager::StageData::StagePath(plan.mode, plan.index, static_cast<int>(i + 1));
      // The first seven characters of the asset path are dropped before it is joined to the output
      // folder, so this depends on the form of path that StagePath returns.
      std::string path = engine::Files::Join(options.out_dir, asset.substr(7) + ".json");
      if (!WriteText(path, StageFileText(stages[i].table), error)) return false;
      auto fe = MeasureStage(stages[i].table);
      // A count that reached the cap is only a lower bound and is printed as ">=1000".
      summary +=
          fmt::format("{:5} {:6} {:5} {:9} {:5} {:7} {:5} {:10} {:5} {:>9} {:6} {:10.1f}\n", i + 1, fe.blocks,
                      fe.cells, fe.obstacles, fe.holes, fe.regions, fe.pair_blocks, fe.off_anchor, fe.split,
                      stages[i].solutions >= kSolutionCap ? fmt::format(">={}", kSolutionCap)
                                                          : std::to_string(stages[i].solutions),
                      stages[i].nodes, score(stages[i]));
      ++total;
    }
    std::string theme_dir =
        engine::Files::Join(options.out_dir, fmt::format("mode_{:02}/theme_{:02}", mode, plan.index));
    if (!WriteText(engine::Files::Join(theme_dir, "summary.txt"), summary, error)) return false;
    if (!options.quiet)
      std::printf("%s theme %d: %zu stages\n", ModeLabel(plan.mode), plan.index, stages.size());
  }

  // The other tables.
  nlohmann::json info = nlohmann::json::array(), theme_rows = nlohmann::json::array();
  // Keyed by mode number. An entry starts as a null json value, which the first push_back turns
  // into an array.
  std::map<int, nlohmann::json> sorts;
  for (int m = 1; m <= 3; ++m) {
    TableModeInfo row;
    row.index = m;
    for (const auto& plan : themes)
      if (static_cast<int>(plan.mode) == m) row.themes.push_back({plan.index, plan.stages});
    info.push_back(row);
  }
  for (const auto& plan : themes) {
    TableThemeInfo row{ThemeKey(plan.mode, plan.index), plan.name, ThemeInfoLine(plan), plan.open};
    theme_rows.push_back(row);
    TableThemeSort sort{ThemeKey(plan.mode, plan.index), plan.index, plan.index};
    sorts[static_cast<int>(plan.mode)].push_back(sort);
  }
  nlohmann::json daily = nlohmann::json::array();
  int daily_index = 1;
  for (const auto& d : ContentDailies()) {
    // Joins the keys into one comma-separated string, such as "106,107,203" for the NORMAL
    // mission.
    std::string map;
    for (size_t i = 0; i < d.theme_keys.size(); ++i) {
      if (i > 0) map += ',';
      map += std::to_string(d.theme_keys[i]);
    }
    daily.push_back(TableDaily{daily_index++, d.type, map, d.open});
  }
  nlohmann::json missions = nlohmann::json::array(), rules = nlohmann::json::array();
  struct Counter {
    ACHIEVEMENT_TYPE type;
    const char* id;
    const char* english;
    int clear, reward;
  };
  const Counter counters[] = {
      {ACHIEVEMENT_TYPE::VISIT, "Mission_Visit", "Take the daily bonus", 7, 2},
      {ACHIEVEMENT_TYPE::VIEW_AD, "Mission_View_Ad", "Watch videos", 5, 2},
      {ACHIEVEMENT_TYPE::GET_STAR, "Mission_Get_Star", "Collect stars", 50, 3},
  };
  // Runs on through both loops below, so a mission row and its achievement rule share the same
  // index. The three counters take 1 to 3 and the theme missions follow from 4.
  int achievement_index = 1;
  for (const auto& c : counters) {
    missions.push_back(AchievementInfoData{achievement_index, c.id, c.reward, achievement_index});
    rules.push_back(AchievementTableData{achievement_index, c.type, true, c.clear, MODE_TYPE::NONE, 0});
    text_ids.push_back(fmt::format("{}\t{}", c.id, c.english));
    ++achievement_index;
  }
  for (const auto& plan : themes) {
    std::string id = fmt::format("Mission_Clear_Theme_{}", ThemeKey(plan.mode, plan.index));
    missions.push_back(AchievementInfoData{achievement_index, id, 2, achievement_index});
    rules.push_back(AchievementTableData{achievement_index, ACHIEVEMENT_TYPE::CLEAR_THEME, false, 1,
                                         plan.mode, plan.index});
    text_ids.push_back(fmt::format("{}\tClear {} {}", id, ModeLabel(plan.mode), plan.name));
    ++achievement_index;
  }
  // Holds pointers to the local arrays, which must be complete by now. A mode without themes would
  // leave a null value in sorts, which has size 0 and is written as an empty table.
  const std::pair<const char*, const nlohmann::json*> tables[] = {
      {"info", &info},
      {"theme", &theme_rows},
      {"sort_classic", &sorts[1]},
      {"sort_double", &sorts[2]},
      {"sort_trick", &sorts[3]},
      {"daily", &daily},
      {"mission", &missions},
      {"achievement", &rules},
  };
  for (const auto& [name, rows] : tables)
    if (!WriteText(engine::Files::Join(options.out_dir, std::string(name) + ".json"), TableArrayText(*rows),
                   error))
      return false;
  // The list of text ids is optional and is skipped when no file name is given. Each line holds an
  // id, a tab and the English text.
  if (!options.text_ids_file.empty()) {
    std::string text = "# Text ids used by Tables/mission, with the English text they stand for.\n";
    for (const auto& line : text_ids) text += line + "\n";
    if (!WriteText(options.text_ids_file, text, error)) return false;
  }
  if (!options.quiet) std::printf("%d stages written to %s\n", total, options.out_dir.c_str());
  return true;
}
