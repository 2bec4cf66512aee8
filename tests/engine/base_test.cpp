/*
 * Checks the small base services one by one: event listeners, random numbers, atomic file writes,
 * stored preferences and local time. Random, Prefs and the file fault hook keep global state, so
 * each test seeds, opens or clears what it uses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"

namespace {

// The returned pointer refers to the local array; converting it to std::string copies the name
// before the array goes.
std::string TempDir() {
  char tmpl[] = "/tmp/hexfit-base-XXXXXX";
  return mkdtemp(tmpl);
}

struct Counter {
  int hits = 0;
  void Hit(int v) { hits += v; }
};

TEST(Event, RemovingDuringInvokeIsSafeAndOrderIsKept) {
  EventInteger event;
  std::string order;
  Counter a;
  event.AddListener(&order, [&](int) { order += "1"; });
  event.AddListener(&a, &Counter::Hit);
  event.AddListener(&order, [&](int) {
    order += "3";
    // Hit has already run in the first Invoke, so it counts 2; the second Invoke, with 5, no
    // longer reaches it.
    event.RemoveListener(&a, &Counter::Hit);
  });
  event.Invoke(2);
  event.Invoke(5);
  EXPECT_EQ(order, "1313");
  EXPECT_EQ(a.hits, 2);
  // Both lambdas were added under the same owner, so one call removes them.
  event.RemoveListeners(&order);
  EXPECT_EQ(event.ListenerCount(), 0);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
  engine::Random::Seed(42);
  int first[8];
  for (int& v : first) v = engine::Random::Range(0, 6);
  engine::Random::Seed(42);
  for (int v : first) EXPECT_EQ(engine::Random::Range(0, 6), v);
  for (int i = 0; i < 1000; ++i) {
    const int v = engine::Random::Range(-3, 3);
    EXPECT_GE(v, -3);
    // The int range leaves out its upper bound, while the float range below may return it.
    EXPECT_LT(v, 3);
    const float f = engine::Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST(Files, AtomicWriteStoppedAtAnyStepKeepsTheOldContent) {
  const std::string path = TempDir() + "/save.data";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, "old"));
  for (auto stop : {engine::Files::WriteStep::OpenTemp, engine::Files::WriteStep::WriteData,
                    engine::Files::WriteStep::Sync, engine::Files::WriteStep::Rename}) {
    // The hook returns false for the chosen step, which makes the write fail there.
    engine::Files::SetFaultHook(
        [stop](engine::Files::WriteStep step, const std::string&) { return step != stop; });
    EXPECT_FALSE(engine::Files::WriteTextAtomic(path, "new content"));
    EXPECT_EQ(*engine::Files::ReadText(path), "old");
  }
  engine::Files::SetFaultHook(nullptr);
  EXPECT_TRUE(engine::Files::WriteTextAtomic(path, "new content"));
  EXPECT_EQ(*engine::Files::ReadText(path), "new content");
  EXPECT_FALSE(engine::Files::WriteTextAtomic("/nonexistent-dir/x", "y"));
}

TEST(Prefs, ValuesSurviveReopeningAndBadFilesFallBackToDefaults) {
  const std::string path = TempDir() + "/prefs.json";
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT", 7), 7);
  engine::Prefs::SetInt("KEY_GET_STAR_COUNT", 12);
  // Nothing saves explicitly between SetInt and Open, so the value must have reached the file by
  // itself.
  engine::Prefs::Open(path);  // as the next launch does
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 12);
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, "{broken"));
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT", 3), 3);
  // Writing after a broken file must leave a readable one behind.
  engine::Prefs::SetInt("KEY_GET_HINT_COUNT", 1);
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_HINT_COUNT"), 1);
}

TEST(LocalTime, IsoRoundTripAndCalendarArithmetic) {
  const auto t = engine::ParseIso("2026-12-31T23:59:30");
  ASSERT_TRUE(t);
  // 23:59:30 plus 31 seconds passes midnight, month and year at once.
  EXPECT_EQ(engine::FormatIso(engine::FromSerialSeconds(engine::ToSerialSeconds(*t) + 31)),
            "2027-01-01T00:00:01");
  // A leap day with a fraction and a zone offset is accepted; the list below has a false leap day,
  // month 13, hour 24 and missing separators.
  EXPECT_TRUE(engine::ParseIso("2024-02-29T00:00:00.0000000+09:00"));
  for (const char* bad : {"2023-02-29", "2026-13-01T00:00:00", "", "2026-12-23T24:00:00", "20261223"})
    EXPECT_FALSE(engine::ParseIso(bad)) << bad;
}

}  // namespace
