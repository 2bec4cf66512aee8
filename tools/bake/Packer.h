#pragma once
// Shelf packing of rectangles into square pages: tallest first, left to right, new shelf when a row is full.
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

PackResult PackShelves(const std::vector<PackItem>& items, int page_size);

}  // namespace bake
