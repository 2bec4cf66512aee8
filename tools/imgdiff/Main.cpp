// hexfit-imgdiff A.png B.png [MAX]: prints how many pixels of two same-sized images differ and the largest
// difference of any channel; exits 0 when that largest difference is at most MAX (default 0), 1 when it is
// larger or the sizes differ, 2 when an image cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Surface* LoadArgb(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: hexfit-imgdiff A.png B.png [MAX]\n");
    return 2;
  }
  const long max_allowed = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
  SDL_Surface* a = LoadArgb(argv[1]);
  SDL_Surface* b = LoadArgb(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "imgdiff: cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  long differing = 0;
  int largest = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int pixel = 0;
      for (int c = 0; c < 4; ++c) pixel = SDL_max(pixel, std::abs(ra[x * 4 + c] - rb[x * 4 + c]));
      differing += pixel > 0;
      largest = SDL_max(largest, pixel);
    }
  }
  std::printf("%ld of %d pixels differ, largest channel difference %d\n", differing, a->w * a->h, largest);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return largest <= max_allowed ? 0 : 1;
}
