// Frames of the toolkit's per-frame machinery. "allocs/frame" counts heap allocations inside the timed
// frames: it must stay 0 once the sequences, tweens and clips are running.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "kit/SmallList.h"
#include "kit/TweenPosition.h"
#include "kit/TweenScale.h"
#include "kit/Util.h"
#include "kit/UtilTween.h"

namespace {
// Raised by the replaced operator new below. The benchmarks read it before and after their loops
// and report the difference, so allocations made during set-up do not count.
std::atomic<long> g_allocations{0};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;  // the counters read -1
#else
constexpr bool kCounting = true;
#endif

}  // namespace

// The sanitizers bring their own allocator: count only in plain builds.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
  // Relaxed order is enough, as only the total matters. The standard library's default operator
  // new[] forwards here, so arrays are counted too.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // A request for 0 bytes becomes 1, because malloc(0) may return null and that would be taken for
  // a lack of memory.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC cannot see that the replaced operator new above is what hands out these blocks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

// A fixed step rather than the measured time, so every run simulates the same sequence of frames
// however fast the machine is.
constexpr float kStep = 1.0f / 60.0f;
using EventFloat = Event<float>;
constexpr int kObjects = 200;

// Adds nothing of its own; it gives each sequence a component to belong to.
struct Owner : engine::Component {};

// Never finishes by itself, so it keeps switching between the two kinds of wait for as long as the
// benchmark runs. The 0.05 s wait is about three steps of 1/60 s. The node is held as a raw
// pointer and must outlive the sequence.
engine::Sequence Pulse(engine::Node* n) {
  for (;;) {
    co_await engine::WaitFrame();
    n->SetLocalScale(1.0f);
    co_await engine::WaitSeconds(0.05f);
  }
}

// Leaves an empty scene active. Each benchmark adds its own objects to the root afterwards,
// outside the timed loop.
void SetUpScene() {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  engine::Time::Reset();
  engine::SceneManager::Register("Bench", [](engine::Scene&) {});
  engine::SceneManager::Load("Bench");
}

void TearDownScene() {
  // Sequences end before the scene does, since their suspended frames still hold pointers to its
  // nodes.
  engine::Sequences::Shutdown();
  engine::SceneManager::Shutdown();
}

// Expects a scene that is already filled and running. The result is the growth of the counter
// divided by the timed frames: 120 allocations over 60 frames would read 2. It reads -1 where
// counting is off, and 0 if no frame ran, which also avoids dividing by zero.
void Frames(benchmark::State& state) {
  for (int i = 0; i < 10; ++i) {  // warm up: everything has started and sized its storage
    engine::StepFrame(kStep);
  }
  long frames = 0;
  // Read after the warm-up, so the first use of each object's storage stays out of the figure.
  const long before = g_allocations.load();
  for (auto _ : state) {
    engine::StepFrame(kStep);
    ++frames;
  }
  state.counters["allocs/frame"] = !kCounting ? -1
                                   : frames   ? double(g_allocations.load() - before) / double(frames)
                                              : 0;
}

void BM_SequenceFrames(benchmark::State& state) {
  SetUpScene();
  engine::Node* root = engine::SceneManager::Active()->root();
  for (int i = 0; i < kObjects; ++i) {
    engine::Node* n = root->CreateChild("N");
    engine::StartSequence(n->AddComponent<Owner>(), Pulse(n));
  }
  Frames(state);
  TearDownScene();
}
BENCHMARK(BM_SequenceFrames);

void BM_TweenFrames(benchmark::State& state) {
  SetUpScene();
  engine::Node* root = engine::SceneManager::Active()->root();
  int completes = 0;
  for (int i = 0; i < kObjects; ++i) {
    engine::Node* n = root->CreateChild("N");
    auto* pos = n->AddComponent<TweenPosition>();
    pos->m_to = {100, 50, 0};
    pos->m_time = 0.3f;
    pos->m_loop = pos->m_pingpong = true;
    pos->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::EaseOutBack;
    pos->Play();
    auto* scale = n->AddComponent<TweenScale>();
    scale->m_to = {2, 2, 1};
    scale->m_time = 0.2f;
    scale->m_loop = true;
    // Holds a local by reference, which is sound because TearDownScene removes the tweens before
    // the function returns.
    scale->m_action_complete = [&completes] { ++completes; };
    scale->Play();
  }
  Frames(state);
  benchmark::DoNotOptimize(completes);
  TearDownScene();
}
BENCHMARK(BM_TweenFrames);

void BM_AnimatorFrames(benchmark::State& state) {
  SetUpScene();
  std::string error;
  // Parsed once, before the timed frames, and shared by all 200 animators, so the figures cover
  // playing a clip and not reading it.
  std::shared_ptr<const engine::AnimClip> clip = engine::AnimClip::Parse(nlohmann::json::parse(R"({
    "length": 0.5, "loop": true,
    "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1, "ease": "outBack"}, {"t": 0.5, "v": 1.2}]},
               {"property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]},
               {"path": "Icon", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 9]}]}],
    "events": [{"t": 0.25, "call": "Half"}]})"),
                                                                         "Bench/Loop", error);
  engine::Node* root = engine::SceneManager::Active()->root();
  int halves = 0;
  for (int i = 0; i < kObjects; ++i) {
    engine::Node* n = root->CreateChild("Popup");
    // The clip's position track addresses a child by the path "Icon", so every popup needs one by
    // that name.
    n->CreateChild("Icon");
    auto* anim = n->AddComponent<engine::Animator>();
    // The name must match the "call" of the clip's event at 0.25 s. The handler is in place before
    // Play, so the first pass can already reach it.
    anim->AddEventHandler("Half", [&halves] { ++halves; });
    anim->Play(clip);
  }
  Frames(state);
  benchmark::DoNotOptimize(halves);
  TearDownScene();
}
BENCHMARK(BM_AnimatorFrames);

void BM_EasingCurves(benchmark::State& state) {
  const QxBase::Util& util = *QxBase::Util::m_Instance;
  float t = 0;
  for (auto _ : state) {
    float sum = 0;
    // Covers the type values 0 to 32 in every iteration, and one that yields no value adds 0. One
    // iteration is therefore 33 evaluations plus the separate EaseOutBack, not a single curve.
    for (int type = 0; type <= 32; ++type)
      sum += util.Evaluate(QxBase::Define::TweenType(type), 0, 1, t).value_or(0);
    sum += UtilTween::EaseOutBack(0, 1, t);
    benchmark::DoNotOptimize(sum);
    // Walks t from 0 in steps of 0.01 to just past 1, then starts over, so the curves are sampled
    // along their whole length.
    t = t > 1 ? 0 : t + 0.01f;
  }
}
BENCHMARK(BM_EasingCurves);

void BM_SmallListRefill(benchmark::State& state) {
  QxBase::SmallList<float> sizes;
  // The first fill happens before the counter is read, so growing to 256 entries is not charged to
  // the rounds. The refill then reads 0 only if Clear keeps the storage.
  for (int i = 0; i < 256; ++i) sizes.Add(float(i));
  const long before = g_allocations.load();
  long rounds = 0;
  for (auto _ : state) {
    sizes.Clear();
    for (int i = 0; i < 256; ++i) sizes.Add(185.0f + float(i));
    benchmark::DoNotOptimize(sizes.Last());
    ++rounds;
  }
  state.counters["allocs/refill"] = !kCounting ? -1
                                    : rounds   ? double(g_allocations.load() - before) / double(rounds)
                                               : 0;
}
BENCHMARK(BM_SmallListRefill);

// A scroll view raises its value-changed event every frame while it moves.
void BM_EventInvoke(benchmark::State& state) {
  struct Listener {
    float last = 0;
    void OnValue(float v) { last = v; }
  };
  Listener a, b;
  EventFloat event;
  // Both ways of connecting are measured, a member function and a lambda. The connections are kept
  // in named variables so that the links last through the loop.
  const engine::Connection link_a = event.Connect(&a, &Listener::OnValue);
  const engine::Connection link_b = event.Connect([&b](float v) { b.last = v + 1; });
  const long before = g_allocations.load();
  long calls = 0;
  float v = 0;
  for (auto _ : state) {
    // Each call reaches both listeners: the first passes 1, leaving a.last at 1 and b.last at 2.
    event.Invoke(v += 1);
    ++calls;
  }
  benchmark::DoNotOptimize(a.last + b.last);
  state.counters["allocs/invoke"] = !kCounting ? -1
                                    : calls    ? double(g_allocations.load() - before) / double(calls)
                                               : 0;
}
BENCHMARK(BM_EventInvoke);

}  // namespace
