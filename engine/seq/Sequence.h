#pragma once
// Timed sequences: C++20 coroutines that run on the engine's frame clock.
//
//   engine::Sequence Blink(engine::Node* star) {
//     for (int i = 0; i < 3; ++i) {
//       star->SetActive(false);
//       co_await engine::WaitSeconds(0.2f);
//       star->SetActive(true);
//       co_await engine::WaitFrame();
//     }
//   }
//   m_blink = engine::StartSequence(this, Blink(star));   // runs at once up to its first wait
//
// Rules (a fixed-step run is exact):
// - StartSequence runs the sequence at once up to its first wait, inside the caller's frame.
// - Waiting sequences resume once per frame, after every component's Update and before LateUpdate, in the
//   order they were started; a sequence never resumes in the frame in which it began its wait.
// - WaitFrame() resumes on the next frame.
// - WaitSeconds(s) adds up the frame durations of the frames after the one it began in and resumes on the
//   first frame where that sum reaches s (s <= one frame: the next frame). A wait of 0.2 s at a fixed step
//   of 1/60 begun in frame F resumes in frame F + 12.
// - co_await of another Sequence runs it at once, inside the awaiting one, and resumes the awaiting one in
//   the same frame as the nested one ends.
// - A sequence started for an owner component stops (its frame is destroyed; it never resumes) when the
//   owner stops being live: disabled, its node deactivated, detached, removed or destroyed. One that stops
//   itself this way (a fade that hides its own node) runs on to its next wait and ends there.
// - Starting a sequence for an owner that is not live logs an error and does not start it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/seq/Coroutine.h"
#include "engine/seq/FramePool.h"

namespace engine {

class Component;

class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  enum class Wait : uint8_t { None, Frame, Seconds, Nested };

  struct promise_type {
    Wait wait = Wait::None;
    uint64_t wait_frame = 0;  // the frame in which the wait began
    double wait_seconds = 0;
    double waited = 0;
    Handle nested;  // the sequence this one awaits
    Handle parent;  // the sequence awaiting this one

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // sequences throw nothing; a throw is a bug
    // Frames are reused (FramePool.h): starting a sequence during play allocates nothing.
    static void* operator new(std::size_t size) { return frame_pool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { frame_pool::Give(frame, size); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  explicit operator bool() const { return bool(m_handle); }
  // Hands the coroutine over (to the scheduler).
  Handle Release() { return std::exchange(m_handle, {}); }

  struct NestedAwaiter {
    Handle nested;
    bool await_ready() const noexcept { return !nested || nested.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  // co_await another sequence: the temporary keeps the nested frame alive until the awaiting one resumes.
  NestedAwaiter operator co_await() && { return NestedAwaiter{m_handle}; }

 private:
  explicit Sequence(Handle h) : m_handle(h) {}
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Resumes on the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes once the durations of the following frames add up to `seconds` (see the rules above).
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Names a started sequence; stopping an ended one does nothing.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }
  uint64_t id() const { return m_id; }

 private:
  friend class Sequences;
  explicit SequenceHandle(uint64_t id) : m_id(id) {}
  uint64_t m_id = 0;
};

// The scheduler of every running sequence.
class Sequences {
 public:
  // `owner` may be nullptr for a sequence tied to no component (it runs until it ends or is stopped).
  static SequenceHandle Start(Component* owner, Sequence sequence);
  static void Stop(SequenceHandle handle);
  static bool IsRunning(SequenceHandle handle);
  // Every sequence (and delayed call) started for the owner.
  static void StopAll(Component* owner);
  // Only the delayed calls started for the owner.
  static void CancelCallsLater(Component* owner);
  static SequenceHandle CallLater(Component* owner, std::function<void()> call, float seconds);
  static int RunningCount();
  static int RunningCount(const Component* owner);
  // Drops every sequence (tests, and the app at exit).
  static void Shutdown();
  // One frame: resumes the sequences whose wait is over. SceneManager::Frame calls it.
  static void Tick(float dt);
};

inline SequenceHandle StartSequence(Component* owner, Sequence sequence) {
  return Sequences::Start(owner, std::move(sequence));
}
inline void StopSequence(SequenceHandle& handle) {
  Sequences::Stop(handle);
  handle = SequenceHandle();
}
// Calls `call` after `seconds` on the sequence clock (same timing as WaitSeconds), unless the owner stops
// being live first or the handle (or CancelCallsLater) cancels it.
inline SequenceHandle CallLater(Component* owner, std::function<void()> call, float seconds) {
  return Sequences::CallLater(owner, std::move(call), seconds);
}
inline void CancelCallsLater(Component* owner) {
  Sequences::CancelCallsLater(owner);
}

}  // namespace engine
