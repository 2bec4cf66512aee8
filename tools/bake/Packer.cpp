#include "Packer.h"

#include <algorithm>
#include <numeric>

namespace bake {

PackResult PackShelves(const std::vector<PackItem>& items, int page_size) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return items[a].h != items[b].h ? items[a].h > items[b].h : items[a].w > items[b].w;
  });
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int used_w = 0, used_h = 0;
  };
  std::vector<Page> pages;
  PackResult result;
  result.places.resize(items.size());
  for (size_t idx : order) {
    const PackItem& it = items[idx];
    bool placed = false;
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      Page& pg = pages[p];
      for (Shelf& s : pg.shelves) {
        if (it.h <= s.h && s.x + it.w <= page_size) {
          result.places[idx] = {static_cast<int>(p), s.x, s.y};
          s.x += it.w;
          pg.used_w = std::max(pg.used_w, s.x);
          placed = true;
          break;
        }
      }
      if (!placed && pg.used_h + it.h <= page_size) {
        pg.shelves.push_back({pg.used_h, it.h, it.w});
        result.places[idx] = {static_cast<int>(p), 0, pg.used_h};
        pg.used_h += it.h;
        pg.used_w = std::max(pg.used_w, it.w);
        placed = true;
      }
    }
    if (!placed) {
      pages.push_back({});
      Page& pg = pages.back();
      pg.shelves.push_back({0, it.h, it.w});
      pg.used_h = it.h;
      pg.used_w = it.w;
      result.places[idx] = {static_cast<int>(pages.size() - 1), 0, 0};
    }
  }
  for (const Page& pg : pages) {
    // Multiples of 4 keep the pages friendly to texture upload.
    result.page_sizes.push_back({(pg.used_w + 3) / 4 * 4, (pg.used_h + 3) / 4 * 4});
  }
  return result;
}

}  // namespace bake
