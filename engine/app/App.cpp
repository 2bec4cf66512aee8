#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>

#include "engine/app/FrameCounter.h"
#include "engine/app/FramePacer.h"
#include "engine/app/FrameStats.h"
#include "engine/app/Screenshot.h"
#include "engine/app/StepFrame.h"
#include "engine/audio/Audio.h"
#include "engine/automation/Automation.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Assets.h"
#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/device/PackagedAssets.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;

// Taken when the program is loaded, before main: start-up figures count from here.
const std::chrono::steady_clock::time_point g_process_start = std::chrono::steady_clock::now();

double MillisecondsSinceProcessStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_process_start)
      .count();
}  // a longer gap (a stall, the background) is not one frame's step

struct AppState {
  AppOptions options;
  App::Config config;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* frame = nullptr;  // the offscreen target of a headless run
  bool vsync = false;
  const char* gl_context = "";  // how an X11 window got its GL context: " through EGL" or " through GLX"
  FramePacer pacer;
  double arrived_pages_until = -1;  // engine clock seconds; < 0: none (Atlas::ReleaseUndrawnArrivedPages)
  double wake_at = -1;              // engine clock seconds; < 0: none (App::WakeAt)
  int target_fps = 60;
  float pointer_scale_x = 1, pointer_scale_y = 1;  // window points -> output pixels (high-DPI)
  bool quit = false;
  bool cancel_quit = false;
  bool quit_ignored = false;
  bool paused = false;
  uint64_t last_counter = 0;
  long frames_run = 0;
  std::unique_ptr<ScriptRunner> script;
  std::unique_ptr<FrameCounter> counter;
  EventBool pause_event;
  EventVoid quit_requested_event;
  EventVoid quit_event;
  std::vector<Connection> states;  // the app.* values scripts read
  DrawList frame_calls;            // this frame's calls
  DrawList shown_calls;            // the calls of the frame on screen
  bool shown_valid = false;
  std::string scene_drawn;      // page textures are let go when the scene changes
  bool scene_presented = true;  // the first frame of scene_drawn is on screen
  long bench_left = 0;
  bool benching = false;
  bool bench_idle = false;  // second half: frames drawn only when something changed
  FrameStats stats;
  FrameStats idle_stats;
  int exit_code = 0;
};

AppState& A() {
  static AppState a;
  return a;
}

double Seconds(uint64_t ticks) {
  return double(ticks) / double(SDL_GetPerformanceFrequency());
}

void UpdateScreenSize() {
  AppState& a = A();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(a.renderer, &w, &h);
  Canvas::SetScreenSize(w, h);
  if (a.window) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(a.window, &ww, &wh);
    a.pointer_scale_x = ww > 0 ? float(w) / float(ww) : 1;
    a.pointer_scale_y = wh > 0 ? float(h) / float(wh) : 1;
  }
}

void ChangePause(bool paused) {
  AppState& a = A();
  if (a.paused == paused) return;
  a.paused = paused;
  Log::Info(paused ? "App: paused" : "App: resumed");
  if (!paused) Input::Reset();  // a touch held when the app left is gone
  a.pause_event.Invoke(paused);
}

void AskToQuit() {
  AppState& a = A();
  a.cancel_quit = false;
  a.quit_requested_event.Invoke();
  if (a.cancel_quit) {
    a.cancel_quit = false;
    Log::Info("App: quit cancelled");
    return;
  }
  a.quit = true;
}

void PollEvents() {
  AppState& a = A();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        AskToQuit();
        break;
      case SDL_APP_TERMINATING:
        a.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        ChangePause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        ChangePause(false);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        // The window's content may be gone (uncovered, resized, shown again): draw the next frame.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          Renderer::MarkContentChanged();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) ChangePause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) ChangePause(false);
        break;
      // Mouse and the first finger are one pointer (SDL turns touches into mouse events); other buttons
      // and further fingers are ignored.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          Input::PointerDown({float(e.button.x) * a.pointer_scale_x, float(e.button.y) * a.pointer_scale_y});
        break;
      case SDL_MOUSEMOTION:
        Input::PointerMove({float(e.motion.x) * a.pointer_scale_x, float(e.motion.y) * a.pointer_scale_y});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          Input::PointerUp({float(e.button.x) * a.pointer_scale_x, float(e.button.y) * a.pointer_scale_y});
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
      default:
        break;
    }
  }
}

std::string ChooseDataDir(const std::string& from_script) {
  const AppOptions& o = A().options;
  std::string dir = o.data_dir;
  if (dir.empty()) dir = from_script;
  if (dir.empty())
    if (const char* env = std::getenv("HEXFIT_DATA_DIR"); env && *env) dir = env;
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL creates its per-user folder when asked for it; a read-only run must not, so it names the same
  // folder itself.
  if (dir.empty() && Files::IsReadOnly()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg)
      dir = Files::Join(xdg, "hexfit");
    else if (home && *home)
      dir = Files::Join(home, ".local/share/hexfit");
  }
#endif
  if (dir.empty()) {
    if (char* pref = SDL_GetPrefPath("", "hexfit")) {
      dir = pref;
      SDL_free(pref);
    }
  }
  if (dir.empty()) dir = "hexfit-data";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// On X11 the GL context comes from EGL, as on the phone and under Wayland: Mesa makes it about 12 ms
// faster than a GLX one, all of it before the first frame (its software driver then presents a drawn frame
// about 1.3 ms slower). A system whose EGL cannot give one gets GLX. SDL_VIDEO_X11_FORCE_EGL set in the
// environment wins over both.
SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window) {
  constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kFlags);
  const bool x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  if (!renderer && x11 && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) &&
      !SDL_getenv(SDL_HINT_VIDEO_X11_FORCE_EGL)) {
    Log::Warning(std::string("App: no renderer through EGL (") + SDL_GetError() + "); trying GLX");
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    renderer = SDL_CreateRenderer(window, -1, kFlags);
  }
  if (renderer && x11)
    A().gl_context =
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ? " through EGL" : " through GLX";
  return renderer;
}

bool CreateOutput() {
  AppState& a = A();
  const AppOptions& o = a.options;
  if (o.headless) {
    const int w = o.width ? o.width : int(Canvas::kReferenceWidth);
    const int h = o.height ? o.height : int(Canvas::kReferenceHeight);
    a.frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (a.frame) a.renderer = SDL_CreateSoftwareRenderer(a.frame);
  } else {
    const int w = o.width ? o.width : 540;
    const int h = o.height ? o.height : 960;
    a.window = SDL_CreateWindow("Hexfit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!a.window) {
      std::fprintf(stderr, "hexfit: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    a.renderer = CreateAcceleratedRenderer(a.window);
    // Presenting paces the loop only on a 60 Hz display; faster ones get the frame-rate wait as well.
    SDL_DisplayMode mode;
    const bool sixty =
        SDL_GetWindowDisplayMode(a.window, &mode) == 0 && mode.refresh_rate > 0 && mode.refresh_rate <= 61;
    a.vsync = a.renderer != nullptr && sixty;
    if (!a.renderer) {
      Log::Warning(std::string("App: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
      a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!a.renderer) {
    std::fprintf(stderr, "hexfit: cannot create a renderer: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(a.renderer, SDL_BLENDMODE_BLEND);
  UpdateScreenSize();
  return true;
}

const char* RendererName() {
  SDL_RendererInfo info;
  return A().renderer && SDL_GetRendererInfo(A().renderer, &info) == 0 ? info.name : "unknown";
}

// The first half draws and presents every frame, as a frame where something moves; the second half lets
// the stage sit untouched and draws only what changes.
void StartBench() {
  AppState& a = A();
  a.benching = true;
  a.bench_idle = false;
  a.bench_left = a.options.bench_frames;
  a.stats.Reserve(size_t(a.bench_left));
  a.idle_stats.Reserve(size_t(a.bench_left));
  Log::Infof("Bench: {} frames of scene {}, drawn every frame, then {} untouched", a.bench_left,
             SceneManager::ActiveName(), a.bench_left);
  // Counting starts after the bench's own line, so the count is the game's alone.
  if (a.config.allocations.enable) a.config.allocations.enable(true);
}

void FinishBench() {
  AppState& a = A();
  if (a.config.allocations.enable) a.config.allocations.enable(false);
  a.benching = false;
  std::printf("bench: renderer %s, %dx%d pixels, %s atlas pages\n", RendererName(), Canvas::ScreenWidth(),
              Canvas::ScreenHeight(), Atlas::DrawsHalfPages() ? "half-size" : "full-size");
  std::printf("%s\n", a.stats.Report().c_str());
  if (a.idle_stats.Count() > 0) {
    std::printf("%s\n", a.idle_stats.Report("idle").c_str());
    const double active = a.stats.MeanCpu();
    std::printf("bench: idle cpu per frame is %.1f %% of a drawn frame's\n",
                active > 0 ? 100.0 * a.idle_stats.MeanCpu() / active : 0.0);
  }
  if (!a.config.allocations.count) std::printf("bench: (allocation counting not available in this build)\n");
  std::fflush(stdout);
}

// Gathers the frame's calls and sends them to SDL when they differ from the frame on screen (or when the
// frame must be drawn anyway); true when it drew.
bool DrawFrame(bool must_draw) {
  AppState& a = A();
  const bool new_scene = SceneManager::ActiveName() != a.scene_drawn;
  if (new_scene) {
    // A new scene draws from other pages: after its first frame the old scene's textures go, except those
    // of the pages that frame draws too; the others come back on their next use.
    a.scene_drawn = SceneManager::ActiveName();
    a.scene_presented = false;
    Atlas::KeepUsedTextures();
    a.arrived_pages_until = Time::SecondsSinceStart() + 1.0;
    a.shown_valid = false;
  }
  a.frame_calls.Clear();
  Renderer::DrawScenes(a.renderer, a.frame_calls);
  if (new_scene) Atlas::ReleaseUnusedTextures();
  if (a.arrived_pages_until >= 0 && Time::SecondsSinceStart() >= a.arrived_pages_until) {
    Atlas::ReleaseUndrawnArrivedPages();
    a.arrived_pages_until = -1;
  }
  a.counter->Draw(a.renderer, a.frame_calls);
  const bool content_changed = Renderer::TakeContentChanged();
  if (!must_draw && !content_changed && a.shown_valid && a.frame_calls.SameAs(a.shown_calls)) return false;
  a.frame_calls.HideCovered();
  SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
  SDL_RenderSetClipRect(a.renderer, nullptr);
  SDL_RenderClear(a.renderer);
  a.frame_calls.Submit(a.renderer);
  std::swap(a.frame_calls, a.shown_calls);
  a.shown_valid = true;
  return true;
}

double CpuMilliseconds() {
  return 1000.0 * double(std::clock()) / double(CLOCKS_PER_SEC);
}

// One frame; false when the app should end.
bool RunFrame() {
  AppState& a = A();
  const uint64_t start = SDL_GetPerformanceCounter();
  const double cpu_start = a.benching ? CpuMilliseconds() : 0;
  const uint64_t allocations_before = a.config.allocations.count ? a.config.allocations.count() : 0;
  double dt = a.options.fixed_dt;
  double beyond = 0;  // real time past the frame step, still counted by the real-time clock
  if (dt <= 0) {
    const double raw = a.last_counter ? Seconds(start - a.last_counter) : 1.0 / a.target_fps;
    dt = std::min(raw, kLongestFrame);
    beyond = raw - dt;
  }
  a.last_counter = start;
  a.pacer.FrameStarted(Seconds(start), 1.0 / a.target_fps);

  const bool stepped = StepFrame(
      dt,
      [&] {
        PollEvents();
        if (a.script && !a.script->Finished()) a.script->Step(dt);
        if (a.paused) return false;
        if (Input::KeyPressedThisFrame("F1")) {
          a.counter->Toggle();
          Renderer::MarkContentChanged();
        }
        return true;
      },
      beyond);
  if (!stepped) {
    // In the background nothing updates or draws, but the real-time clock runs on (and a script may
    // wait there, then resume).
    Time::AdvanceRealtime(dt + beyond);
    if (!a.options.headless) SDL_Delay(50);
    return !a.quit && !(a.script && a.script->Finished());
  }

  a.counter->Tick(dt);
  // A screenshot shows the frame as drawn now, so it draws even when nothing changed.
  const bool screenshot_due = a.script && a.script->HasPendingScreenshot();
  const bool drawn = DrawFrame(screenshot_due || (a.benching && !a.bench_idle));
  if (a.script) {
    const std::string shot = a.script->TakePendingScreenshot();
    if (!shot.empty()) {
      std::string error;
      if (SaveScreenshot(a.renderer, shot, error))
        Log::Infof("Screenshot: {}", shot);
      else
        a.script->Fail(a.script->ScreenshotLine(), "screenshot: cannot write " + shot + ": " + error);
    }
  }
  if (drawn) {
    SDL_RenderPresent(a.renderer);
    if (!a.scene_presented) {
      a.scene_presented = true;
      Log::Infof("App: first frame of {} shown {:.0f} ms after start", a.scene_drawn,
                 MillisecondsSinceProcessStart());
    }
  }
  if (a.benching) {
    const uint64_t end = SDL_GetPerformanceCounter();
    const uint64_t allocations =
        a.config.allocations.count ? a.config.allocations.count() - allocations_before : 0;
    (a.bench_idle ? a.idle_stats : a.stats)
        .Add(Seconds(end - start) * 1000.0, allocations, CpuMilliseconds() - cpu_start, drawn);
  }
  if (!a.options.headless && !(a.vsync && drawn)) {
    // Nothing presented paces the loop: sleep until the next frame is due, or an event comes.
    const uint64_t now = SDL_GetPerformanceCounter();
    const double spent = Seconds(now - start);
    double sleep = a.pacer.WaitFrom(Seconds(now));
    if (a.wake_at >= 0) {
      // The clock read at this frame's start, plus what the frame took, is now.
      const double until = a.wake_at - (Time::SecondsSinceStart() + spent);
      if (until < sleep) {
        sleep = until;
        a.wake_at = -1;
      }
    }
    // Whole milliseconds, rounded up, so the frame that wakes has the clock at or past a wake moment.
    if (sleep > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(sleep * 1000.0)));
  }
  ++a.frames_run;

  if (a.quit) return false;
  if (a.benching && --a.bench_left <= 0) {
    if (!a.bench_idle) {
      a.bench_idle = true;
      a.bench_left = a.options.bench_frames;
    } else {
      FinishBench();
      return false;
    }
  }
  const bool script_running = a.script && !a.script->Finished();
  if ((a.options.frames >= 0 && a.frames_run >= a.options.frames) ||
      (a.options.seconds >= 0 && Time::SecondsSinceStart() >= a.options.seconds - 1e-9)) {
    if (script_running) {
      std::fprintf(stderr, "hexfit: the script had not finished when the run ended (line %d)\n",
                   a.script->CurrentLine());
      a.exit_code = 3;
    }
    if (a.benching) FinishBench();
    return false;
  }
  if (a.script && a.script->Finished()) {
    if (a.script->ExitCode() != 0) {
      a.exit_code = a.script->ExitCode();
      return false;
    }
    if (a.options.bench_frames > 0 && !a.benching && a.stats.Count() == 0) {
      StartBench();
      return true;
    }
    if (!a.benching) return false;
  }
  if (!a.script && a.options.bench_frames > 0 && !a.benching && a.stats.Count() == 0) StartBench();
  return true;
}

int Shutdown() {
  AppState& a = A();
  a.quit_event.Invoke();
  Prefs::Save();
  SceneManager::Shutdown();
  a.counter.reset();
  Audio::Close();
  Atlas::Clear();
  Fonts::Clear();
  if (a.renderer) SDL_DestroyRenderer(a.renderer);
  if (a.frame) SDL_FreeSurface(a.frame);
  if (a.window) SDL_DestroyWindow(a.window);
  a.renderer = nullptr;
  a.frame = nullptr;
  a.window = nullptr;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return a.exit_code;
}

}  // namespace

int App::Main(int argc, char** argv, Config config) {
  AppState& a = A();
  a.config = std::move(config);
  std::string error;
  if (!ParseAppOptions(argc, argv, a.options, error)) {
    std::fprintf(stderr, "hexfit: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  if (a.options.help) {
    std::printf("%s", AppUsage());
    return 0;
  }
  AppOptions& o = a.options;
  Log::SetEchoLevel(o.debug ? LogLevel::Debug : LogLevel::Info);
  if (!o.script.empty()) {
    a.script = std::make_unique<ScriptRunner>();
    if (!a.script->Load(o.script, error)) {
      std::fprintf(stderr, "%s", error.c_str());
      return 2;
    }
    if (!o.out_dir.empty()) a.script->SetOutDir(o.out_dir);
  }
  if (o.has_seed) Random::Seed(o.seed);
  if (!o.country.empty()) Device::SetCountryOverride(o.country);
  ScriptRunner::Setup setup;
  if (a.script) setup = a.script->RunLeadingSetup();
  if (a.script && a.script->Finished()) return a.script->ExitCode();

  if (o.headless) {
    // No display and no sound card: the dummy drivers, the software renderer, an offscreen frame.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
#if defined(__linux__) && !defined(__ANDROID__)
  // The game reads no typed text, so X11's input method needs no compose table: parsing the locale's one
  // took 10 ms of the start. A table the player named is still read.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
  // Read as the video system starts, so set before it (CreateAcceleratedRenderer).
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "hexfit: SDL cannot start: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) Log::Error(std::string("App: fonts cannot start: ") + TTF_GetError());
  SDL_DisableScreenSaver();  // the screen stays awake while the game runs

  Files::SetReadOnly(a.config.read_only_data);
  const std::string data_dir = ChooseDataDir(setup.data_dir);
  if (!Files::MakeDirectories(data_dir) && !a.config.read_only_data)
    Log::Errorf("App: cannot create the data folder {}", data_dir);
  Files::SetDataDir(data_dir);
  // A save that a kill cut short is finished before anything reads the folder (a read-only run only
  // reads it as it would be).
  if (a.config.read_only_data)
    FileGroup::Overlay();
  else
    FileGroup::Replay();
  Prefs::Open(Files::Join(data_dir, "prefs.json"));
  Log::Infof("App: data folder {}", data_dir);
  for (const auto& [key, value] : setup.prefs) Prefs::SetInt(key, value);

  std::vector<std::string> roots = o.asset_roots;
  for (const auto& r : a.config.default_asset_roots) roots.push_back(r);
  if (char* base = SDL_GetBasePath()) {
    roots.push_back(std::string(base) + "assets");  // installed beside the executable
    roots.push_back(std::string(base) + "../share/hexfit/assets");
    SDL_free(base);
  }
  UsePackagedAssets(roots);
  Assets::SetRoots(roots);

  Log::Debug(fmt::format("App: SDL started {:.0f} ms after start", MillisecondsSinceProcessStart()));
  if (!CreateOutput()) {
    Shutdown();
    return 1;
  }
  Log::Infof("App: renderer {}{} ready {:.0f} ms after start", RendererName(), a.gl_context,
             MillisecondsSinceProcessStart());
  // The sound device opens beside the first frames; the first sound waits for it.
  Audio::OpenInBackground(o.headless);
  Log::Debug(fmt::format("App: audio opening in the background {:.0f} ms after start",
                         MillisecondsSinceProcessStart()));
#ifdef __EMSCRIPTEN__
  o.palette_pages = true;  // the browser downloads the 256-colour pages only
#endif
  Atlas::SetPalettePages(o.palette_pages);
  Atlas::Load();
  Fonts::Load();
  ComponentRegistry::RegisterEngineComponents();
  a.counter = std::make_unique<FrameCounter>();
  // What every script can check, whatever the game registers.
  a.states.clear();
  a.states.push_back(Automation::RegisterState("app.scene", [] { return SceneManager::ActiveName(); }));
  a.states.push_back(
      Automation::RegisterState("app.frame", [] { return std::to_string(Time::FrameCount()); }));
  a.states.push_back(
      Automation::RegisterState("app.time", [] { return fmt::format("{:.2f}", Time::SecondsSinceStart()); }));
  a.states.push_back(
      Automation::RegisterState("app.paused", [] { return std::string(A().paused ? "true" : "false"); }));
  if (a.config.register_scenes) a.config.register_scenes();
  Log::Debug(fmt::format("App: atlas, fonts and scenes registered {:.0f} ms after start",
                         MillisecondsSinceProcessStart()));

  if (o.check_templates) {
    const auto templates = Templates::ListAll();
    std::vector<std::string> unregistered;
    const auto problems = Templates::CheckAll(&unregistered);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::printf("templates: %zu checked, %zu problems, %zu components of unregistered types\n",
                templates.size(), problems.size(), unregistered.size());
    a.exit_code = problems.empty() ? 0 : 1;
    return Shutdown();
  }

  std::string start = a.config.start_scene;
  if (!setup.start_scene.empty()) start = setup.start_scene;
  if (!o.start_scene.empty()) start = o.start_scene;
  if (!SceneManager::IsRegistered(start)) {
    std::fprintf(stderr, "hexfit: no scene named %s\n", start.c_str());
    a.exit_code = 2;
    return Shutdown();
  }
  SceneManager::Load(start);
  Log::Debug(
      fmt::format("App: scene {} built {:.0f} ms after start", start, MillisecondsSinceProcessStart()));

#ifdef __EMSCRIPTEN__
  // The browser drives the frames; the loop hands control back after each one.
  emscripten_set_main_loop(
      [] {
        if (!RunFrame()) {
          Shutdown();
          emscripten_cancel_main_loop();
        }
      },
      0, 1);
  return 0;
#else
  while (RunFrame()) {
  }
  return Shutdown();
#endif
}

bool App::Headless() {
  return A().options.headless;
}
const AppOptions& App::Options() {
  return A().options;
}
bool App::DeveloperEntries() {
#if defined(HEXFIT_DEVELOPER_ENTRIES)
  return true;
#else
  return A().options.debug;
#endif
}
EventBool& App::PauseEvent() {
  return A().pause_event;
}
EventVoid& App::QuitRequestedEvent() {
  return A().quit_requested_event;
}
EventVoid& App::QuitEvent() {
  return A().quit_event;
}
void App::CancelQuit() {
  A().cancel_quit = true;
}
void App::Quit() {
  if (A().quit_ignored) {
    Log::Info("App: quit ignored during a random-input run");
    return;
  }
  A().quit = true;
}
void App::SetQuitIgnored(bool ignored) {
  A().quit_ignored = ignored;
}
void App::SetTargetFrameRate(int fps) {
  A().target_fps = std::clamp(fps, 1, 240);
  // Presenting paces the loop at the display's rate, which only serves a 60 Hz target.
  if (A().target_fps != 60) A().vsync = false;
}
void App::WakeAt(double seconds_since_start) {
  A().wake_at = seconds_since_start;
}

int App::TargetFrameRate() {
  return A().target_fps;
}
bool App::Paused() {
  return A().paused;
}
void App::RequestQuit() {
  AskToQuit();
}
void App::SetPaused(bool paused) {
  ChangePause(paused);
}

}  // namespace engine
