#pragma once
// Packs rectangles into square pages with the maximal-rectangles method (best short side fit): each page
// keeps the list of its free rectangles, and every sprite goes where it leaves the least slack.
#include <utility>
#include <vector>

namespace bake {

struct PackItem {
  int w, h;
};
struct PackPlace {
  int page, x, y;
};
struct PackResult {
  std::vector<PackPlace> places;                // in the order of the items
  std::vector<std::pair<int, int>> page_sizes;  // width, height trimmed to what is used
};

PackResult PackPages(const std::vector<PackItem>& items, int page_size);

}  // namespace bake
