#pragma once
// Palette pages for the browser package: an atlas page cut down to 256 colours (libimagequant, dithered),
// kept only when every sprite on it stays within the error bound of its full-colour pixels. A palette PNG
// is about a third of the full one.
#include <cstdint>
#include <string>
#include <vector>

#include "PaletteBound.h"

namespace bake {

struct PaletteImage {
  int w = 0, h = 0;
  std::vector<uint8_t> indices;  // one a pixel, rows without padding
  std::vector<uint8_t> palette;  // RGBA, 4 bytes an entry, at most 256 entries
  // The image as straight RGBA, for comparing.
  std::vector<uint8_t> Expand() const;
};

// Quantizes straight RGBA (rows without padding) to at most max_colors colours; false with an error.
bool Quantize(const std::vector<uint8_t>& rgba, int w, int h, int max_colors, PaletteImage& out,
              std::string& error);
// Writes the picture as a palette PNG when it stays within the bound in 256 colours; false (nothing
// written) when it does not.
bool WritePaletteIfWithin(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);
// An 8-bit palette PNG with its transparency table.
bool WritePalettePng(const std::string& path, const PaletteImage& image, std::string& error);

}  // namespace bake
