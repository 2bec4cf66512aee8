/*
 * Exercises a growable list whose live length, Count, is kept apart from its backing storage,
 * data. Slots from Count up to the capacity still exist and can be read, so the cases check both
 * what the list reports and what is left behind in those slots. Two helpers build a list through
 * Add and cut the storage down to its live part for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "kit/SmallList.h"

namespace {

using QxBase::SmallList;

// Cuts the storage at Count, since data also holds spare slots with default or stale values that
// would spoil a comparison.
std::vector<int> Items(const SmallList<int>& list) {
  return std::vector<int>(list.data.begin(), list.data.begin() + list.Count);
}

SmallList<int> Of(std::initializer_list<int> values) {
  SmallList<int> list;
  for (int v : values) list.Add(v);
  return list;
}

// The default follows the element type: 0, 0.0f or nullptr. None of these calls may allocate, so
// the capacity is still 0.
TEST(SmallList, EmptyListAnswersDefaultsAndStaysWithoutStorage) {
  SmallList<int> ints;
  EXPECT_EQ(ints.First(), 0);
  EXPECT_EQ(ints.Last(), 0);
  EXPECT_EQ(ints.RemoveStart(), 0);
  EXPECT_EQ(ints.RemoveAt(0), 0);
  EXPECT_EQ(ints.RemoveEnd(), 0);
  EXPECT_EQ(ints.Remove(3), 0);
  EXPECT_FALSE(ints.Contains(0));
  EXPECT_EQ(ints.Count, 0);
  EXPECT_EQ(ints.Capacity(), 0);

  SmallList<float> floats;
  EXPECT_EQ(floats.First(), 0.0f);
  EXPECT_EQ(floats.RemoveEnd(), 0.0f);

  struct Row {};
  SmallList<Row*> rows;  // objects: "nothing"
  EXPECT_EQ(rows.Last(), nullptr);
  EXPECT_EQ(rows.RemoveStart(), nullptr);
}

TEST(SmallList, GrowsFrom64To128To256KeepingItsElements) {
  SmallList<int> list;
  list.Add(0);
  EXPECT_EQ(list.Capacity(), 64);
  for (int i = 1; i < 64; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);
  list.Add(64);  // the 65th
  EXPECT_EQ(list.Capacity(), 128);
  for (int i = 0; i < 65; ++i) ASSERT_EQ(list[i], i);
  for (int i = 65; i < 128; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 128);
  // Insert takes the value first, then the index. All 128 slots are full, so it has to grow and
  // move the elements up by one: 127 goes from slot 127 to slot 128.
  list.Insert(-1, 0);  // the 129th, by Insert
  EXPECT_EQ(list.Capacity(), 256);
  EXPECT_EQ(list.Count, 129);
  EXPECT_EQ(list[0], -1);
  EXPECT_EQ(list[128], 127);

  // Clear keeps the storage; refilling up to the old size allocates nothing.
  const int* storage = list.data.data();
  list.Clear();
  // 256 adds fill the capacity exactly, so the unchanged data pointer shows that the storage was
  // reused.
  for (int i = 0; i < 256; ++i) list.Add(i);
  EXPECT_EQ(list.data.data(), storage);
}

// Indexing is bounded by the capacity, while First and Last go by Count.
TEST(SmallList, ClearKeepsStaleValuesAndTheNextAddOverwritesSlotZero) {
  SmallList<int> list = Of({7, 8, 9});
  list.Clear();
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list[0], 7);
  EXPECT_EQ(list[2], 9);  // slots above Count are readable
  EXPECT_EQ(list.First(), 0);
  list.Add(5);
  EXPECT_EQ(list[0], 5);
  EXPECT_EQ(list[1], 8);
  EXPECT_EQ(list.Last(), 5);
}

TEST(SmallList, InsertAndRemoveMoveTheRightSlots) {
  SmallList<int> list = Of({1, 2, 3});
  list.Insert(9, 0);
  EXPECT_EQ(Items(list), (std::vector<int>{9, 1, 2, 3}));
  list.Insert(4, list.Count);  // appends
  list.AddStart(0);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 9, 1, 2, 3, 4}));
  EXPECT_EQ(list.RemoveStart(), 0);
  EXPECT_EQ(list.RemoveEnd(), 4);
  EXPECT_EQ(list[4], 0) << "the freed slot holds the default value";
  EXPECT_EQ(list.RemoveAt(1), 1);
  EXPECT_EQ(Items(list), (std::vector<int>{9, 2, 3}));
  EXPECT_EQ(list[3], 0);
  EXPECT_EQ(list.First(), 9);
  EXPECT_EQ(list.Last(), 3);

  SmallList<int> twice = Of({2, 5, 2});
  // Only the first match goes: {2, 5, 2} becomes {5, 2}, and the vacated last slot is reset to 0.
  EXPECT_EQ(twice.Remove(2), 2);
  EXPECT_EQ(Items(twice), (std::vector<int>{5, 2}));
  EXPECT_EQ(twice[2], 0);
  EXPECT_TRUE(twice.Contains(2));

  SmallList<int> other = Of({2, 5});
  // A miss returns the default value, so the result alone cannot tell it from removing a stored 0.
  EXPECT_EQ(other.Remove(7), 0);
  EXPECT_EQ(Items(other), (std::vector<int>{2, 5}));
  EXPECT_FALSE(other.Contains(7));
  other.Clear();
  EXPECT_FALSE(other.Contains(2)) << "stale slots do not count";
}

TEST(SmallList, ObjectsCompareByTheirOwnEquality) {
  SmallList<std::string> names;
  names.Add("pool");
  names.Add("row");
  EXPECT_TRUE(names.Contains(std::string("row")));
  EXPECT_EQ(names.Remove(std::string("pool")), "pool");
  EXPECT_EQ(names.First(), "row");
  EXPECT_EQ(names[1], "");
}

TEST(SmallList, BadIndicesAreLoggedAndChangeNothing) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  SmallList<int> list = Of({1, 2});
  list[64] = 5;  // beyond the capacity: dropped
  EXPECT_EQ(list[-1], 0);
  // Slot 2 exists in the storage, but removal is checked against Count, which is 2 here.
  EXPECT_EQ(list.RemoveAt(2), 0);
  EXPECT_EQ(list.RemoveAt(-1), 0);
  list.Insert(3, 5);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.Capacity(), 64);
  EXPECT_TRUE(engine::Log::Seen("SmallList.RemoveAt: index 2 outside 0..1"));
}

}  // namespace
