#pragma once
// A seeded random-input run over the live game (the script command "monkey N"): taps, drags and back
// keys, a third of the taps and drags aimed at buttons and the rest anywhere on the screen, with idle
// frames between them so fades and animations finish. The draws come from engine::Random, so a seed
// repeats a run exactly. The run fails on an error log line that no "allow-error" fragment names, or when
// no input changes anything on screen (nodes, texts, positions, state values) for kStuckEvents events.
// While it runs, the game's own quit is ignored so the run covers every screen.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

class Monkey {
 public:
  static constexpr int kStuckEvents = 200;

  Monkey(int events, std::vector<std::string> allowed_errors);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Sends this frame's input; false once the run is over (all events sent, or a failure).
  bool Step();
  // Why the run failed ("" when it did not).
  const std::string& Failure() const { return m_failure; }
  // "3000 events: 1500 taps, ... ; 42 different screens" for the log.
  std::string Summary() const;

 private:
  enum class Kind { Tap, Drag, Back, Idle };
  void Begin();
  void Finish();  // one event done: checks what it changed
  Vec2 RandomPoint(bool on_button) const;
  uint64_t Fingerprint() const;

  int m_left;
  std::vector<std::string> m_allowed;
  int m_sink = -1;
  Kind m_kind = Kind::Idle;
  int m_frame = 0, m_frames = 0;  // of the current event
  Vec2 m_from, m_to;
  bool m_busy = false;
  int m_counts[4] = {0, 0, 0, 0};
  uint64_t m_last = 0;
  int m_unchanged = 0;
  std::set<uint64_t> m_seen;
  std::string m_failure;
};

}  // namespace engine
