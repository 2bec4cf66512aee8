// bench_frame: one run, two figures and their ratio.
//   today: a bare SDL loop replaying classic_1_3_10.draws, the calls the game made for one in-game frame
//          of Classic 1-3-10 before its drawing was made cheaper, drawn the way it drew them then (pages
//          as loaded from PNG, scaled from the full-size pages, every call blended), through the present.
//   game:  hexfit itself on that stage (--bench-frames: every frame drawn and presented), and its idle
//          frames (the stage untouched).
// It also compares the game's screenshot of that frame with the replayed one, pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One draw. A fill uses only dst and the colour; a copy also uses page, src and flip, and its
// colour multiplies the texture's.
struct Call {
  bool fill = false;
  int page = 0;
  SDL_Rect src{};
  SDL_FRect dst{};
  Uint8 r = 0, g = 0, b = 0, a = 0;
  int flip = 0;
};

// Either a clip change or a draw: set_clip decides which, and call is ignored when it is true.
struct Step {
  bool set_clip = false;
  bool clip_none = false;
  SDL_Rect clip{};
  Call call;
};

// Steps keep the order of the file, which matters because blended draws build on what lies beneath
// and a clip holds until the next one. Blank lines and unknown kinds are skipped, and a file that
// cannot be opened gives an empty list.
std::vector<Step> ReadCalls(const std::string& path) {
  std::vector<Step> steps;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    Step s;
    if (kind == "clip") {
      s.set_clip = true;
      // Read as text because this word is either "none" or the x coordinate: "clip 10 20 300 400"
      // gives x 10, y 20, width 300 and height 400.
      std::string first;
      words >> first;
      if (first == "none") {
        s.clip_none = true;
      } else {
        s.clip.x = std::stoi(first);
        words >> s.clip.y >> s.clip.w >> s.clip.h;
      }
    } else if (kind == "fill") {
      // The channels go through ints because extracting into a Uint8 reads a single character:
      // "255" would store the code of '2', which is 50.
      int r, g, b, a;
      s.call.fill = true;
      words >> r >> g >> b >> a >> s.call.dst.x >> s.call.dst.y >> s.call.dst.w >> s.call.dst.h;
      s.call.r = Uint8(r), s.call.g = Uint8(g), s.call.b = Uint8(b), s.call.a = Uint8(a);
    } else if (kind == "copy") {
      std::string source;
      int r, g, b, a;
      words >> source >> s.call.page >> s.call.src.x >> s.call.src.y >> s.call.src.w >> s.call.src.h >>
          s.call.dst.x >> s.call.dst.y >> s.call.dst.w >> s.call.dst.h >> r >> g >> b >> a >> s.call.flip;
      if (source != "page") continue;  // the recorded frame has only atlas pages
      s.call.r = Uint8(r), s.call.g = Uint8(g), s.call.b = Uint8(b), s.call.a = Uint8(a);
    } else {
      continue;
    }
    steps.push_back(s);
  }
  return steps;
}

// Filled by the benchmarks and printed by main once they are done. A time still at 0 means its
// benchmark has stored no result.
struct Figures {
  double today_ms = 0;
  double game_ms = 0, game_cpu_ms = 0;
  double idle_cpu_ms = 0;
  std::string game_lines;
};
Figures g_figures;

// The last replayed frame, kept past its benchmark for Compare; null until a replay has finished.
SDL_Surface* g_today_frame = nullptr;

void BM_TodayDrawCalls(benchmark::State& state) {
  const std::vector<Step> steps = ReadCalls(std::string(HEXFIT_BENCH_DIR) + "/classic_1_3_10.draws");
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  std::map<int, SDL_Texture*> pages;
  for (const Step& s : steps) {
    // Only copies need a page, and each page is loaded once, at the first copy that names it.
    // Doing it here keeps PNG decoding and texture creation out of the timed loop.
    if (s.set_clip || s.call.fill || pages.count(s.call.page)) continue;
    const std::string path = fmt::format("{}/atlas/atlas_{}.png", HEXFIT_BAKED_ASSETS, s.call.page);
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
      state.SkipWithError(("cannot load " + path).c_str());
      return;
    }
    pages[s.call.page] = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(pages[s.call.page], SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The loop is also timed by hand because main needs the figure for its ratio after the library
  // has finished. If the library calls the function again, the later run replaces the earlier
  // figure.
  const Uint64 start = SDL_GetPerformanceCounter();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The clip left by the previous pass would otherwise still cut the draws that come before the
    // first clip step.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Step& s : steps) {
      if (s.set_clip) {
        SDL_RenderSetClipRect(renderer, s.clip_none ? nullptr : &s.clip);
        continue;
      }
      const Call& c = s.call;
      if (c.fill) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &c.dst);
        continue;
      }
      // The lookup finds a loaded texture, since the loop above went through the same steps and
      // stopped the benchmark on a failed load.
      SDL_Texture* t = pages[c.page];
      // Colour and alpha modulation stay on the texture, and many calls can share one page, so
      // both are set before each copy.
      SDL_SetTextureColorMod(t, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t, c.a);
      SDL_RenderCopyExF(renderer, t, &c.src, &c.dst, 0.0, nullptr, SDL_RendererFlip(c.flip));
    }
    SDL_RenderPresent(renderer);
  }
  g_figures.today_ms = 1000.0 * double(SDL_GetPerformanceCounter() - start) /
                       double(SDL_GetPerformanceFrequency()) / double(state.iterations());
  g_today_frame = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, g_today_frame->pixels,
                       g_today_frame->pitch);
  IMG_SavePNG(g_today_frame, HEXFIT_BENCH_OUT "/today.png");
  // Textures go before the renderer they belong to, and the surface goes last because the renderer
  // draws into it.
  for (auto& [page, texture] : pages) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
}
BENCHMARK(BM_TodayDrawCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "... mean 1.234 ..." after `key`
double NumberAfter(const std::string& text, const std::string& key) {
  // Takes the first match only. atof skips leading spaces and stops at the first character that
  // cannot belong to the number, so "mean 1.234 ms" yields 1.234. A missing key gives -1, which
  // main's test for positive times rejects.
  const size_t at = text.find(key);
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + key.size());
}

void BM_GameFrame(benchmark::State& state) {
  const std::string out = HEXFIT_BENCH_OUT;
  {
    // The stream lives in a block of its own so that the script is flushed and closed before the
    // game is started to read it.
    std::ofstream script(out + "/classic_1_3_10.script");
    // The stage must be on screen: measuring the title (or a popup over it) would compare the wrong frame.
    script << "data-dir fresh\nwait 7\nexpect state ui.scene SceneInGame\nscreenshot " << out
           << "/game.png\n";
  }
  // --stage is a developer entry, which an optimised build opens only with --debug.
  const std::string command = fmt::format(
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy {} --headless --debug --stage 1 3 10 --script "
      "{}/classic_1_3_10.script "
      "--bench-frames {} 2>/dev/null",
      HEXFIT_GAME, out, state.range(0));
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    // A pipe that did not open is never passed to pclose, as the test stops there. Otherwise
    // pclose waits for the game and returns its status, so a non-zero exit counts as a failure, as
    // does output without the idle section.
    if (!pipe || pclose(pipe) != 0 || text.find("bench idle") == std::string::npos) {
      state.SkipWithError(("hexfit failed: " + text).c_str());
      return;
    }
    const size_t idle = text.find("bench idle");
    g_figures.game_lines = text;
    g_figures.game_ms = NumberAfter(text, "through the present mean ");
    g_figures.game_cpu_ms = NumberAfter(text, "process cpu ms/frame mean ");
    // The same key serves busy and idle frames. Searching from "bench idle" onward passes over the
    // earlier occurrence, which the line above has read.
    g_figures.idle_cpu_ms = NumberAfter(text.substr(idle), "process cpu ms/frame mean ");
    // Manual time is given in seconds. It makes the library report the game's own mean frame time
    // rather than the whole life of the process, start-up and waiting included.
    state.SetIterationTime(g_figures.game_ms / 1000.0);
  }
}
// The argument 600 reaches the game as its --bench-frames count, and the single iteration launches
// the game once.
BENCHMARK(BM_GameFrame)->Arg(600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Pixels of the game's screenshot against the replayed frame.
void Compare() {
  // The screenshot is written by the script of BM_GameFrame, so this has to run after the
  // benchmarks.
  SDL_Surface* game = IMG_Load(HEXFIT_BENCH_OUT "/game.png");
  if (!game || !g_today_frame) {
    std::printf("compare: no frames to compare\n");
    return;
  }
  // Both images need the same pixel layout before their channels can be compared by shifting.
  SDL_Surface* g = SDL_ConvertSurfaceFormat(game, SDL_PIXELFORMAT_ARGB8888, 0);
  long differ = 0, total = 0;
  int most = 0;
  double sum = 0;
  for (int y = 0; y < g->h && y < g_today_frame->h; ++y)
    for (int x = 0; x < g->w && x < g_today_frame->w; ++x) {
      // Pitch is in bytes and may include padding at the end of a row, so the row start comes from
      // pitch / 4 and not from the width.
      const Uint32 p = static_cast<Uint32*>(g->pixels)[y * g->pitch / 4 + x];
      const Uint32 q = static_cast<Uint32*>(g_today_frame->pixels)[y * g_today_frame->pitch / 4 + x];
      int worst = 0;
      // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out. For 0xFF102030 against
      // 0xFF10282D the differences are 3, 8 and 0, so worst is 8 and sum grows by 11.
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(int((p >> (8 * c)) & 0xFF) - int((q >> (8 * c)) & 0xFF));
        worst = std::max(worst, d);
        sum += d;
      }
      differ += worst > 0;
      most = std::max(most, worst);
      ++total;
    }
  std::printf(
      "compare: game.png against the replayed frame: %ld of %ld pixels differ (%.2f %%), largest channel "
      "difference %d, mean %.3f per channel\n",
      differ, total, 100.0 * double(differ) / double(total), most, sum / double(3 * total));
  SDL_FreeSurface(g);
  SDL_FreeSurface(game);
}

}  // namespace

int main(int argc, char** argv) {
  // The hint must precede SDL_Init, which picks the video driver; the dummy one needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%s", g_figures.game_lines.c_str());
  // Both times must be positive: a benchmark filtered out on the command line leaves 0, and an
  // unread figure is -1. A ratio below 1 means the game is faster, as 2 ms against 8 ms prints
  // 0.250.
  if (g_figures.today_ms > 0 && g_figures.game_ms > 0)
    std::printf("frame: today's calls %.3f ms, the game %.3f ms through the present: %.3f of today's\n",
                g_figures.today_ms, g_figures.game_ms, g_figures.game_ms / g_figures.today_ms);
  // Compare loads and converts images, so it comes before the two libraries are shut down.
  Compare();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
