/*
 * Reduces a straight RGBA picture to a palette of at most 256 colours and stores it as a PNG.
 * Quantize fills a PaletteImage, Expand turns that back into RGBA so that CompareSprite can
 * measure the loss, and WritePalettePng encodes it. WritePaletteIfWithin runs this chain and opens
 * the file only once the bound is met. Quantize and WritePalettePng report failure as false plus a
 * text; WritePaletteIfWithin throws that text and keeps false for a picture that strays too far.
 */
#include "Quantize.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// A libimagequant object freed by its own destroy function when its owner goes.
template <auto destroy>
struct Free {
  template <typename T>
  void operator()(T* object) const {
    destroy(object);
  }
};

}  // namespace

// Relies on every index having a palette entry: index 3 copies palette bytes 12 to 15.
std::vector<uint8_t> PaletteImage::Expand() const {
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  for (size_t i = 0; i < indices.size(); ++i)
    std::copy_n(palette.begin() + ptrdiff_t(indices[i]) * 4, 4, rgba.begin() + ptrdiff_t(i) * 4);
  return rgba;
}

// Read out only after true: a failed remap leaves it with the new size but no matching palette.
bool Quantize(const std::vector<uint8_t>& rgba, int w, int h, int max_colors, PaletteImage& out,
              std::string& error) {
  // The library gets a bare pointer and reads w * h * 4 bytes, so a 2 x 3 image must bring exactly
  // 24.
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
    error = "image size does not match its pixels";
    return false;
  }
  std::unique_ptr<liq_attr, Free<liq_attr_destroy>> attr(liq_attr_create());
  liq_set_max_colors(attr.get(), std::clamp(max_colors, 2, 256));
  liq_set_speed(attr.get(), 3);
  // The library keeps pointing at these pixels, so rgba must outlive the image object.
  std::unique_ptr<liq_image, Free<liq_image_destroy>> image(
      liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0));
  if (!image) {
    error = "libimagequant refused the image";
    return false;
  }
  liq_result* raw = nullptr;
  if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK || !raw) {
    error = "libimagequant could not quantize the image";
    return false;
  }
  std::unique_ptr<liq_result, Free<liq_result_destroy>> result(raw);
  // Takes effect during the remap, so it has to be set before it.
  liq_set_dithering_level(result.get(), 1.0f);
  out.w = w;
  out.h = h;
  out.indices.assign(size_t(w) * size_t(h), 0);
  if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(), out.indices.size()) != LIQ_OK) {
    error = "libimagequant could not remap the image";
    return false;
  }
  // Read after the remap, which may still refine the palette.
  const liq_palette* pal = liq_get_palette(result.get());
  out.palette.clear();
  for (unsigned i = 0; i < pal->count; ++i) {
    const liq_color c = pal->entries[i];
    out.palette.insert(out.palette.end(), {c.r, c.g, c.b, c.a});
  }
  return true;
}

bool WritePaletteIfWithin(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  PaletteImage palette;
  std::string error;
  if (!Quantize(rgba, w, h, 256, palette, error)) throw std::runtime_error(path + ": " + error);
  const std::vector<uint8_t> expanded = palette.Expand();
  // The whole picture counts as one sprite here; both buffers are unpadded, hence the equal
  // strides.
  if (!CompareSprite(rgba.data(), w * 4, expanded.data(), w * 4, w, h).Within()) return false;
  if (!WritePalettePng(path, palette, error)) throw std::runtime_error(error);
  return true;
}

bool WritePalettePng(const std::string& path, const PaletteImage& image, std::string& error) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    error = "libpng cannot start";
    return false;
  }
  // libpng reports an error by jumping back here, so this must be set up before the first writing
  // call.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(image.w), png_uint_32(image.h), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const int count = int(image.palette.size() / 4);
  // PNG keeps colour and alpha in separate tables, so each 4-byte entry is split; both must be set
  // before png_write_info.
  std::vector<png_color> colors(static_cast<size_t>(count));
  std::vector<png_byte> alphas(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    colors[size_t(i)] = {image.palette[size_t(i) * 4], image.palette[size_t(i) * 4 + 1],
                         image.palette[size_t(i) * 4 + 2]};
    alphas[size_t(i)] = image.palette[size_t(i) * 4 + 3];
  }
  png_set_PLTE(png, info, colors.data(), count);
  png_set_tRNS(png, info, alphas.data(), count, nullptr);
  png_write_info(png, info);
  for (int y = 0; y < image.h; ++y) png_write_row(png, image.indices.data() + size_t(y) * size_t(image.w));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace bake
