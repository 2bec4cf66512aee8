/*
 * Times four engine paths separately: stepping a frame, finding what lies under a point, drawing
 * in software and measuring a text. The first three each register their own builder under the name
 * "Bench", load it and shut the scene manager down at the end, so one benchmark's scene is not
 * left for the next. BuildGrid supplies their tree, and its size sets the load. The text benchmark
 * needs no scene and works on a single node of its own.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "engine/app/StepFrame.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Scene switches log a line each; keep the benchmark table readable.
const bool kQuiet = (engine::Log::SetEchoLevel(engine::LogLevel::Warning), true);

struct Spinner : engine::Component {
  float phase = 0;
  // Writes a new position on every update, so each cell's transform changes in every stepped
  // frame.
  void Update(float dt) override {
    phase += dt;
    node()->SetLocalPosition({phase, -phase});
  }
};

// A board-like tree: rows of cells, each an image with a moving component.
engine::Node* BuildGrid(engine::Scene& scene, int rows, int cols) {
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());
  for (int r = 0; r < rows; ++r) {
    engine::Node* row = canvas->CreateChild("Row");
    // Rows and columns are 20 apart and start half the grid's extent below or left of the centre.
    // With 30 columns x runs from -300 to 280, and the 18 unit images leave gaps of 2.
    row->SetLocalPosition({0, float(r * 20 - rows * 10)});
    for (int c = 0; c < cols; ++c) {
      engine::Node* cell = row->CreateChild("Cell");
      cell->SetLocalPosition({float(c * 20 - cols * 10), 0});
      auto* img = cell->AddComponent<engine::Image>();
      img->size = {18, 18};
      img->color = {float(c % 3) / 2, float(r % 3) / 2, 0.5f, 1};
      cell->AddComponent<Spinner>();
    }
  }
  return canvas;
}

void BM_SceneFrame(benchmark::State& state) {
  // The builder reads state by reference, so it may only run while this function does.
  engine::SceneManager::Register("Bench", [&](engine::Scene& s) { BuildGrid(s, int(state.range(0)), 30); });
  engine::SceneManager::Load("Bench");
  for (auto _ : state) engine::StepFrame(1 / 60.f);
  // One item is one cell, so the rate can be compared across sizes: 10 rows make 300 items per
  // frame, 40 rows make 1200.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 30);
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_SceneFrame)->Arg(10)->Arg(40);

void BM_Raycast(benchmark::State& state) {
  engine::SceneManager::Register("Bench", [](engine::Scene& s) { BuildGrid(s, 30, 30); });
  engine::SceneManager::Load("Bench");
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Input::Raycast({x, 17}));
    // Sweeps the point sideways in steps of 7 so that successive casts test different places. It
    // climbs from 0 to 252, passes 250 and goes back to -250.
    x = x > 250 ? -250 : x + 7;
  }
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_Raycast);

void BM_DrawSoftware(benchmark::State& state) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  // Matches the surface made above, so the canvas is laid out for the pixels that are drawn.
  engine::Canvas::SetScreenSize(720, 1280);
  engine::SceneManager::Register("Bench", [](engine::Scene& s) { BuildGrid(s, 20, 30); });
  engine::SceneManager::Load("Bench");
  engine::DrawList calls;
  for (auto _ : state) {
    SDL_RenderClear(renderer);
    // The list is reused from one iteration to the next and must be emptied first, or each frame
    // would submit the earlier ones again.
    calls.Clear();
    engine::Renderer::DrawScenes(renderer, calls);
    calls.HideCovered();
    calls.Submit(renderer);
  }
  engine::SceneManager::Shutdown();
  // The software renderer draws into the surface, so it has to go before the surface is freed.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
}
BENCHMARK(BM_DrawSoftware)->Unit(benchmark::kMillisecond);

void BM_TextPreferredHeight(benchmark::State& state) {
  // SDL_ttf must be started by hand, because no app start-up runs here.
  TTF_Init();
  engine::Node node("Label");
  auto* text = node.AddComponent<engine::Text>();
  text->size = {400, 100};
  text->font_size = 28;
  text->language = "EN";
  text->SetText(
      "Clear every stage of the theme to earn <color=#78FD56FF>3</color> hints and open the next one!");
  // The label never changes between iterations, so this is the cost of asking again about the same
  // text.
  for (auto _ : state) benchmark::DoNotOptimize(text->PreferredHeight());
}
BENCHMARK(BM_TextPreferredHeight);

}  // namespace
