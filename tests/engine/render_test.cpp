// Drawing into an offscreen frame: sprites from a small generated atlas, masks, group alpha, letterboxing,
// and a screenshot written to disk.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/app/Screenshot.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

using engine::Node;

// Renders with SDL's software renderer into a surface in memory, so a test can read single pixels
// back. SetUp writes a tiny atlas to a temporary folder and loads it, Picture places sprites, Draw
// makes one frame and At samples it.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = "/tmp/hexfit-render-test-" + std::to_string(::getpid());
    ASSERT_TRUE(engine::Files::MakeDirectories(dir + "/atlas"));
    // A 4x2 page: red on the left half, green on the right; sprites at two pixels per layout unit.
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(page, &left, SDL_MapRGBA(page->format, 255, 0, 0, 255));
    SDL_FillRect(page, &right, SDL_MapRGBA(page->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(page, (dir + "/atlas/atlas_0.png").c_str()), 0);
    SDL_FreeSurface(page);
    // `lost` names page 3 although there is only one page, for the test that looks for the report
    // on it.
    ASSERT_TRUE(
        engine::Files::WriteTextAtomic(dir + "/atlas/atlas.json", R"({"scale": 2, "pages": ["atlas_0.png"],
      "sprites": {"red": {"page": 0, "x": 0, "y": 0, "w": 2, "h": 2},
                  "green": {"page": 0, "x": 2, "y": 0, "w": 2, "h": 2, "border": [1, 1, 1, 1]},
                  "lost": {"page": 3, "x": 0, "y": 0, "w": 1, "h": 1}}})"));
    engine::Assets::SetRoots({dir});
    // The history is cleared before the atlas loads and not after, because loading reports the bad
    // `lost` entry and a test looks for that message.
    engine::Log::ClearHistory();
    ASSERT_TRUE(engine::Atlas::Load());
    Open(720, 1280);
    engine::SceneManager::Register("R", [](engine::Scene&) {});
    engine::SceneManager::Load("R");
    canvas = engine::Canvas::CreateRoot(engine::SceneManager::Active()->root());
  }
  // The atlas is cleared before Close because its textures belong to the renderer, and destroying
  // an SDL renderer frees its textures with it.
  void TearDown() override {
    engine::SceneManager::Shutdown();
    engine::Atlas::Clear();
    Close();
    std::system(("rm -rf " + dir).c_str());
  }
  // Replaces any earlier frame, so a test can call it again to go on at another screen size. The
  // canvas is told the same size, which keeps world positions and surface pixels in step.
  void Open(int w, int h) {
    Close();
    frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(frame);
    engine::Canvas::SetScreenSize(w, h);
  }
  // The renderer goes first because it draws into the surface. Setting both to null makes a second
  // call, or one before the first Open, do nothing.
  void Close() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
    renderer = nullptr;
    frame = nullptr;
  }
  // Starts from black, so a black pixel in a test means that nothing was drawn there. The call
  // list is reused between frames and must be emptied, or the last frame's calls would be
  // submitted again.
  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    calls.Clear();
    engine::Renderer::DrawScenes(renderer, calls);
    calls.HideCovered();
    calls.Submit(renderer);
  }
  // The pixel at a world point, as 0xRRGGBB.
  uint32_t At(engine::Vec2 world) {
    const engine::Vec2 p = engine::Canvas::WorldToScreen(world);
    // `pitch` is the row length in bytes and a pixel takes four, so `pitch / 4` steps one row
    // down. On the 720 x 1280 frame the world origin is pixel (360, 640). The mask drops the alpha
    // byte.
    const auto* px = static_cast<const uint32_t*>(frame->pixels);
    return px[int(p.y) * (frame->pitch / 4) + int(p.x)] & 0xFFFFFF;
  }
  engine::Image* Picture(Node* parent, const char* sprite, engine::Vec2 at, engine::Vec2 size) {
    Node* n = parent->CreateChild(sprite);
    n->SetLocalPosition(at);
    auto* img = n->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->size = size;
    return img;
  }

  std::string dir;
  SDL_Surface* frame = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::DrawList calls;
  Node* canvas = nullptr;
};

TEST_F(RenderTest, SpritesDrawInTreeOrderAndMissingOnesDrawNothing) {
  auto* red = Picture(canvas, "red", {0, 0}, {10, 10});
  red->SetNativeSize();
  EXPECT_EQ(red->size, (engine::Vec2{1, 1}));  // 2 px at scale 2
  red->size = {100, 100};
  // Red covers x from -50 to 50 and green from 0 to 100. They overlap at 25, while -25 is red
  // alone.
  Picture(canvas, "green", {50, 0}, {100, 100});
  Picture(canvas, "nope", {-200, 0}, {100, 100});
  Draw();
  EXPECT_EQ(At({-25, 0}), 0xFF0000u);
  EXPECT_EQ(At({25, 0}), 0x00FF00u);  // the later sibling on top
  EXPECT_EQ(At({-200, 0}), 0x000000u);
  // Draws the missing sprite a second time, so that the count of 1 shows that repeats are not
  // logged.
  Draw();
  EXPECT_EQ(engine::Log::CountSeen("Atlas: no sprite 'nope'"), 1);  // reported once, not every frame
  EXPECT_TRUE(engine::Log::Seen("Atlas: sprite 'lost' names page 3 of 1"));
}

TEST_F(RenderTest, TintMaskAndGroupAlphaApply) {
  auto* plain = Picture(canvas, "", {0, 0}, {100, 100});  // no sprite: a plain rectangle
  plain->color = {0, 0, 1, 1};
  Draw();
  EXPECT_EQ(At({0, 0}), 0x0000FFu);

  Node* viewport = canvas->CreateChild("Viewport");
  viewport->SetLocalPosition({300, 0});
  viewport->AddComponent<engine::Widget>()->size = {40, 40};
  viewport->AddComponent<engine::Mask>();
  // The sprite reaches 100 units from the viewport's centre and the mask only 20, so the sample 60
  // units up is on the sprite but outside the mask.
  Picture(viewport, "red", {0, 0}, {200, 200});
  Draw();
  EXPECT_EQ(At({300, 0}), 0xFF0000u);
  EXPECT_EQ(At({300, 60}), 0x000000u);  // clipped by the mask
  EXPECT_EQ(At({0, 0}), 0x0000FFu);     // the clip ends with the masked subtree

  // The group sits on the viewport, not on the picture, so its alpha has to carry down to the
  // child.
  auto* group = viewport->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  Draw();
  EXPECT_EQ(At({300, 0}), 0x000000u);
}

TEST_F(RenderTest, SlicedImagesKeepTheirCornersAndFilledOnesCrop) {
  // A 3x3 frame sprite (white ring, blue centre) at one pixel per 20 units: its border is 20 units wide.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
  SDL_Rect centre{1, 1, 1, 1};
  SDL_FillRect(page, &centre, SDL_MapRGBA(page->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(page, (dir + "/atlas/frame.png").c_str()), 0);
  SDL_FreeSurface(page);
  ASSERT_TRUE(
      engine::Files::WriteTextAtomic(dir + "/atlas/frame.json", R"({"scale": 0.05, "pages": ["frame.png"],
      "sprites": {"frame": {"page": 0, "x": 0, "y": 0, "w": 3, "h": 3, "border": [1, 1, 1, 1]}}})"));
  ASSERT_TRUE(engine::Atlas::LoadFile(dir + "/atlas/frame.json"));

  // The picture spans -150 to 150 across. Sliced, the left border ends at -130, so -140 is white
  // and -120 blue. Plain stretching would make each of the three pixels 100 units wide and turn
  // -120 white.
  auto* sliced = Picture(canvas, "frame", {0, 0}, {300, 100});
  sliced->type = engine::ImageType::Sliced;
  Draw();
  EXPECT_EQ(At({-140, 0}), 0xFFFFFFu);  // left border, 20 units wide whatever the width
  EXPECT_EQ(At({-120, 0}), 0x0000FFu);  // the centre stretches
  EXPECT_EQ(At({100, 0}), 0x0000FFu);
  EXPECT_EQ(At({0, 45}), 0xFFFFFFu);  // top border

  sliced->type = engine::ImageType::Filled;
  // Half of 300 units is kept: x from -150 to 0, or from 0 to 150 with `fill_from_end`. The drawn
  // side is only checked for not being black, since the test is about where the image is cut.
  sliced->fill_amount = 0.5f;
  Draw();
  EXPECT_NE(At({-100, 0}), 0x000000u);
  EXPECT_EQ(At({100, 0}), 0x000000u);  // the right half is not drawn
  sliced->fill_from_end = true;
  Draw();
  EXPECT_EQ(At({-100, 0}), 0x000000u);
  EXPECT_NE(At({100, 0}), 0x000000u);
}

TEST_F(RenderTest, SlicedPiecesMeetEdgeToEdgeAtAnyFractionOfAPixel) {
  // An all-white 30x30 frame with 10-pixel borders at one pixel per unit. However it is placed, sized or
  // mirrored, it must cover its rectangle rounded to whole pixels: no dark seam between two pieces, no
  // piece shifted past the others.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(page, (dir + "/atlas/white.png").c_str()), 0);
  SDL_FreeSurface(page);
  ASSERT_TRUE(
      engine::Files::WriteTextAtomic(dir + "/atlas/white.json", R"({"scale": 1, "pages": ["white.png"],
      "sprites": {"frame": {"page": 0, "x": 0, "y": 0, "w": 30, "h": 30, "border": [10, 10, 10, 10]}}})"));
  ASSERT_TRUE(engine::Atlas::LoadFile(dir + "/atlas/white.json"));

  struct Case {
    engine::Vec2 at, size;
    float scale_x;
  };
  const Case cases[] = {
      {{0.6f, 0.6f}, {200, 72.4f}, 1},       // a list row scrolled to a fraction of a pixel
      {{0.3f, -0.45f}, {101.7f, 50.5f}, 1},  // fractional size as well
      {{0.5f, 0.5f}, {60, 40}, -1},          // mirrored
      {{0.25f, 0.75f}, {15.5f, 12.3f}, 1},   // smaller than both borders: the corners shrink
  };
  auto* frame_image = Picture(canvas, "frame", {0, 0}, {1, 1});
  frame_image->type = engine::ImageType::Sliced;
  for (const Case& c : cases) {
    frame_image->node()->SetLocalPosition(c.at);
    frame_image->node()->SetLocalScale({c.scale_x, 1});
    frame_image->size = c.size;
    Draw();
    const engine::Vec2 top_left =
        engine::Canvas::WorldToScreen({c.at.x - c.size.x / 2, c.at.y + c.size.y / 2});
    const int x0 = int(std::round(top_left.x)), y0 = int(std::round(top_left.y));
    const int x1 = int(std::round(top_left.x + c.size.x)), y1 = int(std::round(top_left.y + c.size.y));
    const auto* px = static_cast<const uint32_t*>(frame->pixels);
    int wrong = 0;
    for (int y = y0 - 3; y < y1 + 3; ++y)
      for (int x = x0 - 3; x < x1 + 3; ++x) {
        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
        wrong += (px[y * (frame->pitch / 4) + x] & 0xFFFFFF) != (inside ? 0xFFFFFFu : 0u);
      }
    EXPECT_EQ(wrong, 0) << "at " << c.at.x << "," << c.at.y << " size " << c.size.x << "x" << c.size.y
                        << " scale " << c.scale_x;
  }
}

TEST_F(RenderTest, LetterboxKeepsTheReferenceAreaAndBarsStayBlack) {
  Open(900, 1280);  // wider than the reference: bars left and right
  EXPECT_FLOAT_EQ(engine::Canvas::Scale(), 1.0f);
  // The scale stays 1 and the spare 180 pixels split into 90 a side, so the reference area's top
  // left corner lands at x = 90. World y points up and screen y down, hence 640 becomes 0.
  EXPECT_EQ(engine::Canvas::WorldToScreen({-360, 640}), (engine::Vec2{90, 0}));
  const engine::Vec2 back = engine::Canvas::ScreenToWorld(engine::Canvas::WorldToScreen({123, -45}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, -45, 1e-3);
  // Larger than the reference area on every side, so it would paint the bars too if nothing held
  // it back.
  Picture(canvas, "", {0, 0}, {2000, 2000})->color = {1, 1, 1, 1};
  Draw();
  // Read by screen position here, as row times width plus column: column 45 is halfway into the
  // 90-pixel bar.
  const auto* px = static_cast<const uint32_t*>(frame->pixels);
  EXPECT_EQ(px[640 * 900 + 45] & 0xFFFFFF, 0x000000u);   // in the left bar
  EXPECT_EQ(px[640 * 900 + 450] & 0xFFFFFF, 0xFFFFFFu);  // inside

  Open(360, 640);  // half size: everything scales by one half
  EXPECT_FLOAT_EQ(engine::Canvas::Scale(), 0.5f);
  EXPECT_EQ(engine::Canvas::WorldToScreen({0, 0}), (engine::Vec2{180, 320}));
}

TEST_F(RenderTest, ScreenshotWritesTheFrameAsPng) {
  Picture(canvas, "green", {0, 0}, {720, 1280});
  Draw();
  // SetUp does not make these folders, so saving has to create them.
  const std::string path = dir + "/shots/deep/frame.png";
  std::string error;
  ASSERT_TRUE(engine::SaveScreenshot(renderer, path, error)) << error;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 720);
  EXPECT_EQ(loaded->h, 1280);
  // A loaded PNG may come in another pixel layout, so it is converted before a pixel is read as
  // one 32-bit value. The index is the centre, row 640 and column 360.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(static_cast<const uint32_t*>(argb->pixels)[640 * 720 + 360] & 0xFFFFFF, 0x00FF00u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

}  // namespace

namespace {

// A half-size page in other colours (blue where the full page is red) shows which set is drawn.
void WriteHalfPage(const std::string& dir, bool with_file) {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 255, 255));
  if (with_file) {
    ASSERT_EQ(IMG_SavePNG(page, (dir + "/atlas/atlas_0_half.png").c_str()), 0);
  }
  SDL_FreeSurface(page);
  ASSERT_TRUE(
      engine::Files::WriteTextAtomic(dir + "/atlas/atlas.json", R"({"scale": 2, "pages": ["atlas_0.png"],
      "half_pages": ["atlas_0_half.png"],
      "sprites": {"red": {"page": 0, "x": 0, "y": 0, "w": 2, "h": 2, "opaque": true}}})"));
  ASSERT_TRUE(engine::Atlas::Load());
}

}  // namespace

TEST_F(RenderTest, HalfPagesDrawWhereAUnitIsAtMostAPixelAndFullOnesElsewhere) {
  WriteHalfPage(dir, true);
  Picture(canvas, "red", {0, 0}, {100, 100});
  // On the 720 x 1280 screen one unit is one pixel, so the half page serves and the sprite comes
  // out blue.
  Draw();
  EXPECT_TRUE(engine::Atlas::DrawsHalfPages());
  EXPECT_EQ(At({0, 0}), 0x0000FFu);
  engine::Atlas::ReleaseTextures();  // they belong to the renderer that goes
  Open(1440, 2560);                  // two pixels a unit: the full pages
  Draw();
  EXPECT_FALSE(engine::Atlas::DrawsHalfPages());
  EXPECT_EQ(At({0, 0}), 0xFF0000u);
}

TEST_F(RenderTest, MissingHalfPagesFallBackToTheFullOnes) {
  WriteHalfPage(dir, false);
  Picture(canvas, "red", {0, 0}, {100, 100});
  // The scale is the same as where half pages are drawn, so red can only come from the fallback.
  Draw();
  EXPECT_EQ(At({0, 0}), 0xFF0000u);
  EXPECT_FALSE(engine::Atlas::DrawsHalfPages());
  EXPECT_TRUE(engine::Log::Seen("Atlas: half pages missing"));
}

// The browser's set: its own page (blue, as a palette PNG would decode), a sprite moved to a second page
// (yellow); the half pages are left out, and without the switch the full pages draw as before.
TEST_F(RenderTest, PalettePagesReplaceTheFullOnesWhereTheSwitchIsOn) {
  ASSERT_TRUE(engine::Files::MakeDirectories(dir + "/atlas/palette"));
  const struct {
    const char* file;
    uint8_t r, g, b;
  } pages[] = {{"palette/atlas_0.png", 0, 0, 255}, {"palette/atlas_more_0.png", 255, 255, 0}};
  for (const auto& p : pages) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, p.r, p.g, p.b, 255));
    ASSERT_EQ(IMG_SavePNG(page, (dir + "/atlas/" + p.file).c_str()), 0);
    SDL_FreeSurface(page);
  }
  WriteHalfPage(dir, true);
  ASSERT_TRUE(
      engine::Files::WriteTextAtomic(dir + "/atlas/atlas.json", R"({"scale": 2, "pages": ["atlas_0.png"],
      "half_pages": ["atlas_0_half.png"], "palette_pages": ["palette/atlas_0.png", "palette/atlas_more_0.png"],
      "sprites": {"red": {"page": 0, "x": 0, "y": 0, "w": 2, "h": 2},
                  "green": {"page": 0, "x": 2, "y": 0, "w": 2, "h": 2, "palette": {"page": 1, "x": 0, "y": 0}}}})"));
  engine::Atlas::SetPalettePages(true);
  ASSERT_TRUE(engine::Atlas::Load());
  engine::Atlas::SetPalettePages(false);  // for the tests after this one; the loaded atlas keeps its set
  Picture(canvas, "red", {-100, 0}, {100, 100});
  Picture(canvas, "green", {100, 0}, {100, 100});
  Draw();
  EXPECT_TRUE(engine::Atlas::DrawsPalettePages());
  EXPECT_FALSE(engine::Atlas::DrawsHalfPages());
  EXPECT_EQ(At({-100, 0}), 0x0000FFu);
  EXPECT_EQ(At({100, 0}), 0xFFFF00u);
  ASSERT_TRUE(engine::Atlas::Load());
  engine::Atlas::ReleaseTextures();
  Draw();
  EXPECT_FALSE(engine::Atlas::DrawsPalettePages());
  EXPECT_EQ(At({-100, 0}), 0x0000FFu);  // the half page: a unit is a pixel here
  EXPECT_TRUE(engine::Atlas::DrawsHalfPages());
}

namespace {

void WritePage(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, r, g, b, 255));
  ASSERT_EQ(IMG_SavePNG(page, path.c_str()), 0);
  SDL_FreeSurface(page);
}

struct ColourPage {
  const char* sprite;
  uint8_t r, g, b;
};

// An atlas of one-colour pages atlas_<i>.png, each holding one sprite of its own, loaded.
void LoadColourAtlas(const std::string& dir, std::initializer_list<ColourPage> pages) {
  std::string names, sprites;
  int i = 0;
  for (const ColourPage& p : pages) {
    WritePage(dir + "/atlas/atlas_" + std::to_string(i) + ".png", p.r, p.g, p.b);
    names += (i ? ", " : "") + ("\"atlas_" + std::to_string(i) + ".png\"");
    sprites += (i ? ", " : "") + ("\"" + std::string(p.sprite) + "\": {\"page\": " + std::to_string(i) +
                                  ", \"x\": 0, \"y\": 0, \"w\": 2, \"h\": 2}");
    ++i;
  }
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      dir + "/atlas/atlas.json",
      "{\"scale\": 2, \"pages\": [" + names + "], \"sprites\": {" + sprites + "}}"));
  ASSERT_TRUE(engine::Atlas::Load());
}

}  // namespace

// A wait's frames turn the pages decoded ahead into textures one at a time, so the next scene's first frame
// uploads nothing; what they show is what was decoded.
TEST_F(RenderTest, PagesDecodedAheadBecomeTexturesDuringTheWait) {
  LoadColourAtlas(dir, {{"red", 255, 0, 0}, {"blue", 0, 0, 255}});
  Open(1440, 2560);
  Picture(canvas, "red", {-100, 0}, {100, 100});
  Draw();
  ASSERT_EQ(engine::Atlas::TextureCount(), 1);
  engine::Atlas::DecodeAhead();
  ASSERT_EQ(engine::Atlas::DecodedPageCount(), 1);  // waits for the worker
  WritePage(dir + "/atlas/atlas_1.png", 0, 255, 0);
  engine::Atlas::UploadDecoded();
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 0);
  engine::Atlas::UploadDecoded();  // nothing left: nothing happens
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);
  Picture(canvas, "blue", {100, 0}, {100, 100});
  Draw();
  EXPECT_EQ(At({100, 0}), 0x0000FFu);
}

// The next scene's first frame draws one page decoded ahead and its second frame the other: that one is
// still the texture made during the wait (its file changed since, and the pixels are the ones decoded),
// so the second frame decodes nothing.
TEST_F(RenderTest, PagesDecodedAheadStayForTheNextScenesFirstSecond) {
  LoadColourAtlas(dir, {{"red", 255, 0, 0}, {"blue", 0, 0, 255}, {"green", 0, 255, 0}});
  Open(1440, 2560);
  engine::Image* red = Picture(canvas, "red", {-100, 0}, {100, 100});
  Draw();
  engine::Atlas::DecodeAhead();
  ASSERT_EQ(engine::Atlas::DecodedPageCount(), 2);  // waits for the worker
  engine::Atlas::UploadDecoded();
  engine::Atlas::UploadDecoded();
  ASSERT_EQ(engine::Atlas::TextureCount(), 3);
  SDL_Texture* uploaded = engine::Atlas::PageTexture(renderer, 2);
  WritePage(dir + "/atlas/atlas_2.png", 255, 255, 255);

  red->node()->SetActive(false);
  engine::Image* blue = Picture(canvas, "blue", {100, 0}, {100, 100});
  engine::Atlas::KeepUsedTextures();
  Draw();
  engine::Atlas::ReleaseUnusedTextures();
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);  // the old scene's page went, both decoded ahead stayed
  blue->node()->SetActive(false);
  Picture(canvas, "green", {0, 300}, {100, 100});
  Draw();
  EXPECT_EQ(engine::Atlas::PageTexture(renderer, 2), uploaded);
  EXPECT_EQ(At({0, 300}), 0x00FF00u);
  // A second on, what the scene has drawn since it came stays.
  engine::Atlas::ReleaseUndrawnArrivedPages();
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);
}

// A scene change lets go of the textures of pages the new scene's first frame does not draw and keeps the
// others; pages decoded ahead draw what their files held, and only on the set they were decoded for.
TEST_F(RenderTest, SceneChangesKeepSharedPagesAndPagesDecodedAheadDrawTheirPixels) {
  WritePage(dir + "/atlas/atlas_1.png", 0, 0, 255);
  WritePage(dir + "/atlas/atlas_1_half.png", 255, 255, 0);
  WritePage(dir + "/atlas/atlas_0_half.png", 255, 0, 0);
  ASSERT_TRUE(
      engine::Files::WriteTextAtomic(dir + "/atlas/atlas.json",
                                     R"({"scale": 2, "pages": ["atlas_0.png", "atlas_1.png", "gone.png"],
      "half_pages": ["atlas_0_half.png", "atlas_1_half.png", "gone_half.png"],
      "sprites": {"red": {"page": 0, "x": 0, "y": 0, "w": 2, "h": 2},
                  "blue": {"page": 1, "x": 0, "y": 0, "w": 2, "h": 2},
                  "gone": {"page": 2, "x": 0, "y": 0, "w": 2, "h": 2}}})"));
  ASSERT_TRUE(engine::Atlas::Load());
  Open(1440, 2560);  // two pixels a unit: the full pages
  Picture(canvas, "red", {-100, 0}, {100, 100});
  engine::Image* blue = Picture(canvas, "blue", {100, 0}, {100, 100});
  Draw();
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);
  SDL_Texture* shared = engine::Atlas::PageTexture(renderer, 0);

  // The next scene draws only page 0.
  blue->node()->SetActive(false);
  engine::Atlas::KeepUsedTextures();
  Draw();
  engine::Atlas::ReleaseUnusedTextures();
  EXPECT_EQ(engine::Atlas::TextureCount(), 1);
  EXPECT_EQ(engine::Atlas::PageTexture(renderer, 0), shared);

  // Page 1 decoded ahead (a second call waits for the first), then its file changes: the draw shows
  // what was decoded. A page whose file is missing fails there quietly and is reported at its draw.
  engine::Atlas::DecodeAhead();
  engine::Atlas::DecodeAhead();
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 1);
  EXPECT_FALSE(engine::Log::Seen("Atlas: cannot load page"));
  WritePage(dir + "/atlas/atlas_1.png", 0, 255, 0);
  blue->node()->SetActive(true);
  engine::Image* gone = Picture(canvas, "gone", {0, 300}, {100, 100});
  Draw();
  EXPECT_EQ(At({-100, 0}), 0xFF0000u);
  EXPECT_EQ(At({100, 0}), 0x0000FFu);
  EXPECT_EQ(At({0, 300}), 0x000000u);
  EXPECT_EQ(engine::Log::CountSeen("Atlas: cannot load page"), 1);
  gone->node()->SetActive(false);  // its half page is missing too, which would turn to the full pages
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 0);

  // A page decoded ahead that the next scene does not draw in its first second is freed then; one the
  // scene that decoded it does not draw stays for the next.
  engine::Atlas::KeepUsedTextures();
  blue->node()->SetActive(false);
  Draw();
  engine::Atlas::ReleaseUnusedTextures();
  EXPECT_EQ(engine::Atlas::TextureCount(), 2);  // page 1 was decoded ahead for this scene
  engine::Atlas::ReleaseUndrawnArrivedPages();
  EXPECT_EQ(engine::Atlas::TextureCount(), 1);
  engine::Atlas::DecodeAhead();
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 1);
  engine::Atlas::ReleaseUndrawnArrivedPages();
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 1);
  engine::Atlas::KeepUsedTextures();
  Draw();
  engine::Atlas::ReleaseUnusedTextures();
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 1);
  engine::Atlas::ReleaseUndrawnArrivedPages();
  EXPECT_EQ(engine::Atlas::DecodedPageCount(), 0);

  // Decoded for the full set, not drawn on the half set: a smaller window draws the half page.
  engine::Atlas::DecodeAhead();
  engine::Canvas::SetScreenSize(720, 1280);  // the same renderer, a unit now at most a pixel
  blue->node()->SetActive(true);
  Draw();
  EXPECT_TRUE(engine::Atlas::DrawsHalfPages());
  EXPECT_EQ(At({100, 0}), 0xFFFF00u);
}
