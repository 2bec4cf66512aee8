/*
 * The engine's basic services are exercised here without a scene: events and their connections,
 * random numbers, file writing, preferences and date texts. The event tests mostly change the
 * listener list while it is being walked, or destroy one side of a link before the other. The file
 * and preference tests work in temporary folders, and opening the same preferences path again
 * stands for the next launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"

namespace {

std::string TempDir() {
  char tmpl[] = "/tmp/hexfit-base-XXXXXX";
  return mkdtemp(tmpl);
}

// Adds up the arguments instead of counting calls, so the total tells which invokes reached it.
struct Counter {
  int hits = 0;
  void Hit(int v) { hits += v; }
};

// Both rounds call 1 and 3 in the order they were connected. The counter gets the 2 of the first
// round and is then disconnected, so the 5 never reaches it.
TEST(Event, DisconnectingDuringInvokeIsSafeAndOrderIsKept) {
  EventInteger event;
  std::string order;
  Counter a;
  engine::Connection first = event.Connect([&](int) { order += "1"; });
  engine::Connection hit = event.Connect(&a, &Counter::Hit);
  engine::Connection third = event.Connect([&](int) {
    order += "3";
    hit.Reset();  // after `a` ran this time: it runs no more
  });
  event.Invoke(2);
  event.Invoke(5);
  EXPECT_EQ(order, "1313");
  EXPECT_EQ(a.hits, 2);
  EXPECT_FALSE(hit.IsConnected());
  first.Reset();
  third.Reset();
  EXPECT_EQ(event.ListenerCount(), 0);
}

// What a listener may do to the event while it runs, and what the same invoke still calls.
TEST(Event, ListenersChangingTheEventWhileItRuns) {
  struct Case {
    const char* what;
    std::string expected;  // the listeners called over two invokes
  };
  // Each expected text is two literals joined by the compiler, one for each invoke. A listener
  // removed during a round is skipped in that round if its turn has not come, while one added
  // during a round waits for the next.
  const Case cases[] = {
      {"disconnects itself",
       "ab"
       "b"},
      {"disconnects a later one",
       "a"
       "a"},
      {"connects a new one",
       "ab"
       "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventVoid event;
    std::string calls;
    // Declared before the listeners are connected, because the first lambda captures both by
    // reference and resets them later.
    engine::Connection a, b;
    // A connection removes its listener when it is destroyed, so the new ones need a place to live
    // beyond the lambda. The second invoke adds another "c", which is not called any more.
    std::vector<engine::Connection> more;
    const std::string what = c.what;
    a = event.Connect([&] {
      calls += "a";
      if (what == "disconnects itself") a.Reset();  // its own callable stays alive until it returns
      if (what == "disconnects a later one") b.Reset();
      if (what == "connects a new one") more.push_back(event.Connect([&] { calls += "c"; }));
    });
    b = event.Connect([&] { calls += "b"; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(Event, ADestroyedSubscriberIsNotCalled) {
  struct Subscriber {
    // Points at a total owned by the test, which can still be read once the subscriber is gone.
    int* total = nullptr;
    engine::Connection link;
    void Hit(int v) { *total += v; }
  };
  EventInteger event;
  int total = 0;
  auto subscriber = std::make_unique<Subscriber>();
  subscriber->total = &total;
  subscriber->link = event.Connect(subscriber.get(), &Subscriber::Hit);
  event.Invoke(1);
  subscriber.reset();
  event.Invoke(10);  // would write through a dangling pointer if the listener stayed
  EXPECT_EQ(total, 1);
  EXPECT_EQ(event.ListenerCount(), 0);
}

// The event goes first here. The connection has to notice that, and a later Reset must do nothing.
TEST(Event, AConnectionOutlivesItsEvent) {
  engine::Connection link;
  {
    EventVoid event;
    link = event.Connect([] {});
    EXPECT_TRUE(link.IsConnected());
  }
  EXPECT_FALSE(link.IsConnected());
  link.Reset();  // nothing left to remove
}

TEST(Event, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<EventVoid>();
  int after = 0;
  // Destroys the event from inside its own Invoke, so the running round cannot depend on the event
  // object still being there.
  engine::Connection kill = event->Connect([&] { event.reset(); });
  engine::Connection later = event->Connect([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(after, 1);  // the invoke that was running finishes its round
  EXPECT_FALSE(later.IsConnected());
}

TEST(Event, MovingAndReassigningConnections) {
  EventVoid event;
  int hits = 0;
  engine::Connection first = event.Connect([&] { ++hits; });
  engine::Connection moved = std::move(first);
  EXPECT_FALSE(first.IsConnected());
  EXPECT_TRUE(moved.IsConnected());
  // Assigning over a live connection disconnects its old listener. If that one had stayed, the
  // total would be 11.
  moved = event.Connect([&] { hits += 10; });  // the old listener goes
  event.Invoke();
  EXPECT_EQ(hits, 10);
  EXPECT_EQ(event.ListenerCount(), 1);
  EXPECT_FALSE(event.Connect(EventVoid::Function()).IsConnected());  // an empty callable is not kept
}

// A callable whose captures disconnect another listener when they are destroyed: the list must be
// consistent again before they go.
TEST(Event, ACallableThatDisconnectsAnotherWhenItGoes) {
  EventVoid event;
  engine::Connection other = event.Connect([] {});
  struct Guard {
    engine::Connection* other = nullptr;
    ~Guard() {
      if (other) other->Reset();
    }
  };
  auto guard = std::make_shared<Guard>();
  guard->other = &other;
  engine::Connection link = event.Connect([guard] {});
  // Leaves the copy inside the listener as the last owner. The Reset below therefore destroys the
  // guard, which disconnects the other listener while the first removal is still under way.
  guard.reset();
  link.Reset();
  EXPECT_FALSE(other.IsConnected());
  EXPECT_EQ(event.ListenerCount(), 0);
  event.Invoke();
}

// The upper bound is excluded for whole numbers but allowed for floats. An empty whole-number
// range such as 4 to 4 returns its bound.
TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
  engine::Random::Seed(42);
  int first[8];
  for (int& v : first) v = engine::Random::Range(0, 6);
  engine::Random::Seed(42);
  for (int v : first) EXPECT_EQ(engine::Random::Range(0, 6), v);
  for (int i = 0; i < 1000; ++i) {
    const int v = engine::Random::Range(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 3);
    const float f = engine::Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST(Files, AtomicWriteStoppedAtAnyStepKeepsTheOldContent) {
  const std::string path = TempDir() + "/save.data";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, "old"));
  for (auto stop : {engine::Files::WriteStep::OpenTemp, engine::Files::WriteStep::WriteData,
                    engine::Files::WriteStep::Sync, engine::Files::WriteStep::Rename}) {
    // The hook is asked at each step of the write, and returning false makes that step fail.
    // Whichever step it is, the call must report failure and the file must still read as before.
    engine::Files::SetFaultHook(
        [stop](engine::Files::WriteStep step, const std::string&) { return step != stop; });
    EXPECT_FALSE(engine::Files::WriteTextAtomic(path, "new content"));
    EXPECT_EQ(*engine::Files::ReadText(path), "old");
  }
  engine::Files::SetFaultHook(nullptr);
  EXPECT_TRUE(engine::Files::WriteTextAtomic(path, "new content"));
  EXPECT_EQ(*engine::Files::ReadText(path), "new content");
  // A missing folder is reported as a failed write.
  EXPECT_FALSE(engine::Files::WriteTextAtomic("/nonexistent-dir/x", "y"));
}

TEST(Prefs, ValuesSurviveReopeningAndBadFilesFallBackToDefaults) {
  const std::string path = TempDir() + "/prefs.json";
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT", 7), 7);
  engine::Prefs::SetInt("KEY_GET_STAR_COUNT", 12);
  engine::Prefs::Open(path);  // as the next launch does
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 12);
  // With an unreadable file the stored 12 is gone and the caller's default of 3 is returned. The
  // next write must still produce a file that opens properly.
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, "{broken"));
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT", 3), 3);
  engine::Prefs::SetInt("KEY_GET_HINT_COUNT", 1);
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_HINT_COUNT"), 1);
}

// Holds nest: the end of the inner one writes nothing while the outer one lives, and neither does
// an explicit Save.
TEST(Prefs, HeldWritesReachTheFileTogetherWhenTheLastHoldEnds) {
  const std::string path = TempDir() + "/held.json";
  engine::Prefs::Open(path);
  engine::Prefs::SetInt("KEY_GET_BGM_ON", 1);
  const std::string before = *engine::Files::ReadText(path);
  {
    engine::Prefs::HoldWrites outer;
    {
      engine::Prefs::HoldWrites inner;
      engine::Prefs::SetInt("KEY_GET_STAR_COUNT", 5);
    }
    engine::Prefs::SetString("name", "x");
    engine::Prefs::Save();
    EXPECT_EQ(*engine::Files::ReadText(path), before) << "nothing is written while a hold lives";
    EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 5) << "but the values read back at once";
  }
  // Opening again reads from the file, so these values show that the end of the outer hold wrote
  // them.
  engine::Prefs::Open(path);  // as the next launch does
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 5);
  EXPECT_EQ(engine::Prefs::GetString("name"), "x");
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_BGM_ON"), 1);
}

// Adding 31 seconds to 23:59:30 on the last day of the year carries through minute, hour, day,
// month and year.
TEST(LocalTime, IsoRoundTripAndCalendarArithmetic) {
  const auto t = engine::ParseIso("2026-12-31T23:59:30");
  ASSERT_TRUE(t);
  EXPECT_EQ(engine::FormatIso(engine::FromSerialSeconds(engine::ToSerialSeconds(*t) + 31)),
            "2027-01-01T00:00:01");
  // A leap day with seven fraction digits and a zone offset is accepted.
  EXPECT_TRUE(engine::ParseIso("2024-02-29T00:00:00.0000000+09:00"));
  // In turn: 29 February in a common year, month 13, an empty text, hour 24, and a date without
  // separators.
  for (const char* bad : {"2023-02-29", "2026-13-01T00:00:00", "", "2026-12-23T24:00:00", "20261223"})
    EXPECT_FALSE(engine::ParseIso(bad)) << bad;
}

}  // namespace
