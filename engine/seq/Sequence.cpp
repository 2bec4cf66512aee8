#include "engine/seq/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Frame sums of a fixed step (12 x 1/60 s as float) may land a hair below the wanted wait.
constexpr double kWaitTolerance = 1e-6;

struct Entry {
  uint64_t id = 0;
  Component* owner = nullptr;
  Sequence::Handle root;
  int running = 0;  // resumes of this entry on the call stack
  bool stop = false;
  bool is_invoke = false;
  bool dead = false;
};

struct Scheduler {
  std::vector<Entry> entries;
  uint64_t next_id = 0;
  uint64_t last_tick_frame = 0;
  bool ticked = false;
  bool warned_stuck_clock = false;
  int busy = 0;  // ticks and resumes on the call stack: entries keep their indices meanwhile
  bool hooked = false;
};

Scheduler& S() {
  // Never destroyed: scenes torn down at exit still tell it about their components.
  static Scheduler* s = new Scheduler;
  return *s;
}

void OnOwnerStopped(Component* owner) {
  Sequences::StopAll(owner);
}

void InstallHooks() {
  Scheduler& s = S();
  if (s.hooked) return;
  s.hooked = true;
  s.entries.reserve(64);
  Component::SetStopListener(&OnOwnerStopped);
  SceneManager::AddFrameHook(&Sequences::Tick);
}

int FindIndex(uint64_t id) {
  if (id == 0) return -1;
  const auto& e = S().entries;
  for (size_t i = 0; i < e.size(); ++i)
    if (e[i].id == id && !e[i].dead) return int(i);
  return -1;
}

void Kill(size_t index) {
  Entry& e = S().entries[index];
  if (e.dead) return;
  if (e.running > 0) {
    e.stop = true;  // it ends at its next wait, once it is off the call stack
    return;
  }
  e.dead = true;
  Sequence::Handle root = std::exchange(e.root, {});
  if (root) root.destroy();  // may run destructors that stop other entries: `e` is not used after this
}

void Compact() {
  Scheduler& s = S();
  if (s.busy > 0) return;
  s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [](const Entry& e) { return e.dead; }),
                  s.entries.end());
}

// Resumes `h` (the innermost awaited sequence of entry `index`) and, each time a nested sequence ends,
// the one that awaited it, until something waits or the entry's root ends.
void Resume(size_t index, Sequence::Handle h) {
  Scheduler& s = S();
  ++s.busy;
  ++s.entries[index].running;
  const Sequence::Handle root = s.entries[index].root;
  h.promise().wait = Sequence::Wait::None;
  h.resume();
  while (h.done() && h != root && !s.entries[index].stop) {
    Sequence::Handle parent = h.promise().parent;
    parent.promise().nested = {};
    parent.promise().wait = Sequence::Wait::None;
    h = parent;
    h.resume();
  }
  Entry& e = s.entries[index];
  --e.running;
  if (e.running == 0 && (e.stop || root.done())) {
    e.stop = false;
    Kill(index);
  }
  --s.busy;
}

Sequence::Handle Innermost(Sequence::Handle h) {
  while (h.promise().nested) h = h.promise().nested;
  return h;
}

Sequence CallAfter(std::function<void()> call, float seconds) {
  co_await WaitSeconds(seconds);
  if (call) call();
}

}  // namespace

bool Sequence::NestedAwaiter::await_suspend(Handle parent) {
  nested.promise().parent = parent;
  parent.promise().nested = nested;
  parent.promise().wait = Wait::Nested;
  nested.resume();  // runs the nested sequence up to its first wait
  if (!nested.done()) return true;
  parent.promise().nested = {};
  parent.promise().wait = Wait::None;
  return false;  // it ended at once: carry on without a wait
}

void WaitFrame::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::Wait::Frame;
  p.wait_frame = Time::FrameCount();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::Wait::Seconds;
  p.wait_frame = Time::FrameCount();
  p.wait_seconds = seconds;
  p.waited = 0;
}

bool SequenceHandle::IsRunning() const {
  return Sequences::IsRunning(*this);
}
void SequenceHandle::Stop() {
  Sequences::Stop(*this);
}

SequenceHandle Sequences::Start(Component* owner, Sequence sequence) {
  if (!sequence) return {};
  if (owner && !owner->IsLive()) {
    const Node* n = owner->node();
    Log::Errorf("Sequence not started: '{}' is inactive", n ? n->Path() : std::string("(no node)"));
    return {};
  }
  InstallHooks();
  Scheduler& s = S();
  Compact();
  if (owner) owner->WatchStop();
  Entry e;
  e.id = ++s.next_id;
  e.owner = owner;
  e.root = sequence.Release();
  s.entries.push_back(e);
  const uint64_t id = e.id;
  Resume(s.entries.size() - 1, e.root);
  return SequenceHandle(id);
}

void Sequences::Stop(SequenceHandle handle) {
  const int i = FindIndex(handle.m_id);
  if (i >= 0) Kill(size_t(i));
  Compact();
}

bool Sequences::IsRunning(SequenceHandle handle) {
  const int i = FindIndex(handle.m_id);
  return i >= 0 && !S().entries[size_t(i)].stop;
}

void Sequences::StopAll(Component* owner) {
  if (!owner) return;
  auto& e = S().entries;
  for (size_t i = 0; i < e.size(); ++i)
    if (!e[i].dead && e[i].owner == owner) Kill(i);
  Compact();
}

void Sequences::CancelCallsLater(Component* owner) {
  if (!owner) return;
  auto& e = S().entries;
  for (size_t i = 0; i < e.size(); ++i)
    if (!e[i].dead && e[i].owner == owner && e[i].is_invoke) Kill(i);
  Compact();
}

SequenceHandle Sequences::CallLater(Component* owner, std::function<void()> call, float seconds) {
  SequenceHandle h = Start(owner, CallAfter(std::move(call), seconds));
  const int i = FindIndex(h.m_id);
  if (i >= 0) S().entries[size_t(i)].is_invoke = true;
  return h;
}

int Sequences::RunningCount() {
  int n = 0;
  for (const Entry& e : S().entries) n += !e.dead && !e.stop;
  return n;
}

int Sequences::RunningCount(const Component* owner) {
  int n = 0;
  for (const Entry& e : S().entries) n += !e.dead && !e.stop && e.owner == owner;
  return n;
}

void Sequences::Shutdown() {
  auto& e = S().entries;
  for (size_t i = 0; i < e.size(); ++i) Kill(i);
  Compact();
}

void Sequences::Tick(float dt) {
  Scheduler& s = S();
  const uint64_t frame = Time::FrameCount();
  if (s.ticked && frame == s.last_tick_frame && !s.warned_stuck_clock && !s.entries.empty()) {
    // Frames tell apart by the engine clock's frame count: without Time::BeginFrame no wait ever ends.
    s.warned_stuck_clock = true;
    Log::Error("Sequences: two frames ran with the same frame count (Time::BeginFrame missing?)");
  }
  s.last_tick_frame = frame;
  s.ticked = true;
  ++s.busy;
  const size_t count = s.entries.size();  // sequences started during this tick wait for the next
  for (size_t i = 0; i < count; ++i) {
    if (s.entries[i].dead || s.entries[i].running > 0) continue;
    Sequence::Handle h = Innermost(s.entries[i].root);
    auto& p = h.promise();
    if (p.wait_frame >= frame && p.wait != Sequence::Wait::None) continue;
    if (p.wait == Sequence::Wait::Seconds) {
      p.waited += dt;
      if (p.waited + kWaitTolerance < p.wait_seconds) continue;
    }
    Resume(i, h);
  }
  --s.busy;
  Compact();
}

}  // namespace engine
