// The frame's draw list: which calls a later opaque call hides, and when two frames count as the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using engine::DrawCall;
using engine::DrawList;

// The opaque flag is kept only at full alpha: Box(0, 0, 720, 1280, true, 200) stores opaque as
// false, so a faded box never claims to cover what lies under it.
DrawCall Box(float x, float y, float w, float h, bool opaque, uint8_t alpha = 255) {
  DrawCall c;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.a = alpha;
  c.opaque = opaque && alpha == 255;
  return c;
}

// One pair of calls: `below` is added first and `above` second, and `hidden` tells whether the
// second must take the first out of the frame.
struct HideCase {
  const char* what;
  DrawCall below, above;
  bool hidden;
};

TEST(DrawList, OnlyCallsWhollyUnderALargeOpaqueCallAreLeftOut) {
  // Worked edges: a box from 680 to 730 passes a cover ending at 700, even after the screen cuts
  // it to 720. A box on rows 1 to 51 shows one row under a cover ending at 50. A cover starting at
  // 0.5 does not fill pixel column 0, where its box begins. The last cover does contain its box,
  // but at 60x60 it is too small to count.
  const HideCase cases[] = {
      {"inside an opaque background", Box(100, 100, 50, 50, false), Box(0, 0, 720, 1280, true), true},
      {"a fractional background still covers", Box(10, 10, 50, 50, true), Box(0.5f, 0.5f, 719, 1279, true),
       true},
      {"reaching past the cover's edge", Box(680, 100, 50, 50, false), Box(0, 0, 700, 1280, true), false},
      {"at the screen's edge under a full-screen cover", Box(0, 1230, 50, 50, false),
       Box(0, 0, 720, 1280, true), true},
      {"one row below a cover on whole pixels", Box(0, 1, 50, 50, false), Box(0, 0, 720, 50, true), false},
      {"a fractional cover loses its edge pixels", Box(0, 0, 50, 50, false), Box(0.5f, 0, 719, 1280, true),
       false},
      {"under a translucent call", Box(100, 100, 50, 50, false), Box(0, 0, 720, 1280, false), false},
      {"under an opaque sprite at partial alpha", Box(100, 100, 50, 50, false),
       Box(0, 0, 720, 1280, true, 200), false},
      {"under a small opaque call", Box(10, 10, 20, 20, false), Box(0, 0, 60, 60, true), false},
  };
  for (const auto& c : cases) {
    DrawList list;
    list.SetClip(0, 0, 720, 1280);
    list.Add(c.below);
    list.Add(c.above);
    // The count takes in only the lower call; the cover itself stays, so a hidden case gives 1 and
    // not 2.
    EXPECT_EQ(list.HideCovered(), c.hidden ? 1u : 0u) << c.what;
  }
}

TEST(DrawList, ACoverClippedByAMaskHidesOnlyInsideItsClip) {
  DrawList list;
  list.SetClip(0, 0, 720, 1280);
  list.Add(Box(100, 100, 50, 50, false));  // outside the masked cover's clip
  list.Add(Box(100, 500, 50, 50, false));  // inside it
  // A clip holds for the calls added after it. This one spans rows 400 to 800, which contain the
  // box at 500 to 550 but not the one at 100 to 150. Were it applied to the earlier calls too, the
  // first box would count as clipped away and the result would be 2.
  list.SetClip(0, 400, 720, 400);
  list.Add(Box(0, 0, 720, 1280, true));
  EXPECT_EQ(list.HideCovered(), 1u);
}

TEST(DrawList, CallsClippedAwayAreLeftOut) {
  DrawList list;
  list.SetClip(0, 0, 100, 100);
  // The box starts at 300 and the clip ends at 100. No cover is in the list, so HideCovered must
  // count calls with nothing left to show as well.
  list.Add(Box(300, 300, 50, 50, false));
  EXPECT_EQ(list.HideCovered(), 1u);
}

TEST(DrawList, FramesAreTheSameOnlyWhenEveryCallIs) {
  // Each call builds a new list, so equal frames are found by comparing their contents and not by
  // being the same object.
  auto frame = [](float x, uint8_t alpha) {
    DrawList list;
    list.SetClip(0, 0, 720, 1280);
    list.Add(Box(0, 0, 720, 1280, true));
    list.Add(Box(x, 10, 50, 50, false, alpha));
    return list;
  };
  EXPECT_TRUE(frame(10, 255).SameAs(frame(10, 255)));
  EXPECT_FALSE(frame(10, 255).SameAs(frame(10.5f, 255))) << "a moved call";
  EXPECT_FALSE(frame(10, 255).SameAs(frame(10, 254))) << "a fading call";
  DrawList shorter;
  shorter.SetClip(0, 0, 720, 1280);
  // This equals the first call of the other frame, so a comparison that stopped at the shorter
  // list's end would wrongly match.
  shorter.Add(Box(0, 0, 720, 1280, true));
  EXPECT_FALSE(frame(10, 255).SameAs(shorter)) << "a call gone";
}

// Leaving hidden calls out and copying opaque ones unblended gives the very pixels of drawing them all.
TEST(DrawList, LeftOutAndUnblendedCallsDrawTheSamePixels) {
  SDL_Surface* frames[2];
  // Pass 0 draws every call with the cover not marked opaque; pass 1 marks it and leaves out what
  // it hides. Both passes must use the same geometry and colours, or the comparison means nothing.
  for (int pass = 0; pass < 2; ++pass) {
    frames[pass] = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frames[pass]);
    DrawList list;
    list.SetClip(0, 0, 200, 200);
    DrawCall under = Box(20, 20, 40, 40, false, 180);
    under.r = 10;
    list.Add(under);
    // The cover runs from 0.25 to 150.75 across, so the blended and unblended paths must also
    // round its edges alike.
    DrawCall cover = Box(0.25f, 0.5f, 150.5f, 199, pass == 1);
    cover.g = 40;
    list.Add(cover);
    // Translucent and reaching from 100 to 180, it blends partly over the cover and partly over
    // the cleared frame, so a difference beneath it would show through.
    DrawCall top = Box(100, 100, 80, 80, false, 90);
    top.b = 0;
    list.Add(top);
    if (pass == 1) {
      EXPECT_EQ(list.HideCovered(), 1u);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    list.Submit(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  }
  EXPECT_EQ(0, std::memcmp(frames[0]->pixels, frames[1]->pixels, size_t(frames[0]->pitch) * 200));
  for (SDL_Surface* f : frames) SDL_FreeSurface(f);
}

// A scaled copy reaching past the frame's edge is cut to its visible part before it is drawn; what shows must
// be the same source pixels in the same places, mirrored ones included.
TEST(DrawList, AScaledCopyCutAtTheFrameEdgeShowsTheSamePixels) {
  constexpr int kSource = 8, kScale = 10, kFrame = 60;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kSource, kSource, 32, SDL_PIXELFORMAT_ARGB8888);
  // Red holds the column and green the row, so a drawn pixel tells which source pixel it came
  // from. The largest value, 7 * 30 = 210, fits a byte, and the constant blue of 100 tells the
  // copy from the black frame.
  for (int y = 0; y < kSource; ++y)
    for (int x = 0; x < kSource; ++x)
      static_cast<Uint32*>(source->pixels)[y * source->pitch / 4 + x] =
          SDL_MapRGBA(source->format, Uint8(x * 30), Uint8(y * 30), 100, 255);
  // The copy is 80 pixels wide on a frame of 60. At -25 it is cut on the left, at 12 on the right,
  // at -7 on both sides, and at 70 it misses the frame.
  struct Case {
    float x, y;
    uint8_t flip;
  } cases[] = {{-25, -35, 0},
               {-25, -35, SDL_FLIP_HORIZONTAL},
               {-25, -35, SDL_FLIP_VERTICAL},
               {12, -41, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
               {-7, 3, 0},
               {70, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y << " flip " << int(c.flip));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kFrame, kFrame, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawList list;
    list.SetClip(0, 0, kFrame, kFrame);
    DrawCall copy = Box(c.x, c.y, kSource * kScale, kSource * kScale, true);
    copy.texture = texture;
    copy.src_w = copy.src_h = kSource;
    copy.flip = c.flip;
    list.Add(copy);
    list.Submit(renderer);
    SDL_RenderPresent(renderer);
    int checked = 0;
    for (int py = 0; py < kFrame; ++py)
      for (int px = 0; px < kFrame; ++px) {
        // Maps the pixel's centre back to the source. With the copy at -25, frame column 0 gives
        // (0.5 + 25) / 10 = 2.55, which is source column 2.
        const float u = (float(px) + 0.5f - c.x) / kScale, v = (float(py) + 0.5f - c.y) / kScale;
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(frame->pixels)[py * frame->pitch / 4 + px], frame->format, &r, &g,
                    &b, &a);
        if (u < 0 || v < 0 || u >= kSource || v >= kSource) {
          // Outside the copy the frame must still be black. The margin of 0.1 source pixels is one
          // frame pixel, where rounding may go either way.
          if (u < -0.1f || v < -0.1f || u > kSource + 0.1f || v > kSource + 0.1f) {
            EXPECT_EQ(b, 0) << px << "," << py;
          }
          continue;
        }
        // Pixels next to a source pixel's edge may round either way.
        if (std::abs(u - std::round(u)) < 0.1f || std::abs(v - std::round(v)) < 0.1f) continue;
        int sx = int(u), sy = int(v);
        // Mirroring swaps the source column: 2 becomes 8 - 1 - 2 = 5, so the expected red is 150.
        if (c.flip & SDL_FLIP_HORIZONTAL) sx = kSource - 1 - sx;
        if (c.flip & SDL_FLIP_VERTICAL) sy = kSource - 1 - sy;
        ASSERT_EQ(r, sx * 30) << "at " << px << "," << py;
        ASSERT_EQ(g, sy * 30) << "at " << px << "," << py;
        ++checked;
      }
    // Guards against a pass in which every pixel was skipped; the copy at 70 has none to check.
    if (c.x < kFrame) {
      EXPECT_GT(checked, 100);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
  }
  SDL_FreeSurface(source);
}

}  // namespace
