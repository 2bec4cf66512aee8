/*
 * Assigns each rectangle a page and a position. Items are taken from large to small and go to the
 * first page with room, at that page's best spot; a new page opens when none has room. A page's
 * free rectangles may overlap one another, so placing an item has to cut it out of all those it
 * touches.
 */
#include "Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace bake {

namespace {

struct Rect {
  int x, y, w, h;
  // Shared edges count as inside, so two equal rectangles contain each other.
  bool Contains(const Rect& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
};

class Page {
 public:
  explicit Page(int size) : m_free{{0, 0, size, size}} {}

  // Best short side fit; false when nothing fits.
  bool Find(int w, int h, Rect& out, int& score) const {
    score = INT_MAX;
    for (const Rect& f : m_free) {
      if (w > f.w || h > f.h) continue;
      // A 100x50 item scores min(20, 250) = 20 in a free 120x300 and 0 in a free 100x200, so the
      // latter wins.
      const int s = std::min(f.w - w, f.h - h);
      if (s < score) {
        score = s;
        out = {f.x, f.y, w, h};
      }
    }
    return score != INT_MAX;
  }

  void Place(const Rect& r) {
    std::vector<Rect> next;
    for (const Rect& f : m_free) {
      // Rectangles that merely touch do not overlap and are kept whole.
      if (r.x >= f.x + f.w || r.x + r.w <= f.x || r.y >= f.y + f.h || r.y + r.h <= f.y) {
        next.push_back(f);
        continue;
      }
      // Split the free rectangle into up to four maximal pieces around r.
      if (r.x > f.x) next.push_back({f.x, f.y, r.x - f.x, f.h});
      if (r.x + r.w < f.x + f.w) next.push_back({r.x + r.w, f.y, f.x + f.w - r.x - r.w, f.h});
      if (r.y > f.y) next.push_back({f.x, f.y, f.w, r.y - f.y});
      if (r.y + r.h < f.y + f.h) next.push_back({f.x, r.y + r.h, f.w, f.y + f.h - r.y - r.h});
    }
    // Drop free rectangles contained in others.
    m_free.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      // Of equal rectangles the first survives; without the j < i test they would remove each
      // other and the space would be lost.
      for (size_t j = 0; j < next.size() && !inside; ++j)
        if (i != j && next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i)) inside = true;
      if (!inside) m_free.push_back(next[i]);
    }
    used_w = std::max(used_w, r.x + r.w);
    used_h = std::max(used_h, r.y + r.h);
  }

  int used_w = 0, used_h = 0;

 private:
  std::vector<Rect> m_free;
};

}  // namespace

PackResult PackPages(const std::vector<PackItem>& items, int page_size) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Longest side first, then area; the stable sort keeps ties in input order, so equal input gives
  // an equal layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int ma = std::max(items[a].w, items[a].h), mb = std::max(items[b].w, items[b].h);
    return ma != mb ? ma > mb : items[a].w * items[a].h > items[b].w * items[b].h;
  });
  std::vector<Page> pages;
  PackResult result;
  result.places.resize(items.size());
  for (size_t idx : order) {
    const PackItem& it = items[idx];
    Rect where{};
    int score = 0;
    size_t p = 0;
    for (; p < pages.size(); ++p)
      if (pages[p].Find(it.w, it.h, where, score)) break;
    if (p == pages.size()) {
      // Items must be no larger than page_size on either side.
      pages.emplace_back(page_size);
      pages.back().Find(it.w, it.h, where, score);
    }
    pages[p].Place(where);
    result.places[idx] = {static_cast<int>(p), where.x, where.y};
  }
  // Rounds up to a multiple of 4: 1021 becomes 1024, and 1024 stays.
  for (const Page& pg : pages)
    result.page_sizes.push_back({(pg.used_w + 3) / 4 * 4, (pg.used_h + 3) / 4 * 4});
  return result;
}

}  // namespace bake
