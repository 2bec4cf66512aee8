// Data nodes are created once, nested nodes too, and a second Init keeps them.
#include <gtest/gtest.h>

#include "core/DataNode.h"
#include "core/TableManager.h"

namespace {
struct Leaf {
  int value = 7;
};
// ListDataNodes names the members that Init has to create. Leaf has no such method, so the
// recursion ends there.
struct Middle {
  DataNode::Member<Leaf> leaf;
  void ListDataNodes(DataNode::List& list) { list.Add(leaf); }
};
struct Hub {
  DataNode::Member<Middle> middle;
  DataNode::Member<Leaf> other;
  void ListDataNodes(DataNode::List& list) {
    list.Add(middle);
    list.Add(other);
  }
};
}  // namespace

TEST(DataNode, CreatesMarkedMembersOnceAndRecurses) {
  Hub hub;
  EXPECT_FALSE(hub.middle);
  DataNode::Init(hub);
  ASSERT_TRUE(hub.middle);
  ASSERT_TRUE(hub.middle->leaf);
  ASSERT_TRUE(hub.other);
  EXPECT_EQ(hub.middle->leaf->value, 7);
  // The value is moved away from its default 7, so a leaf created anew by the second Init would be
  // noticed by value as well as by address.
  hub.middle->leaf->value = 9;
  Leaf* kept = hub.middle->leaf.get();
  DataNode::Init(hub);
  EXPECT_EQ(hub.middle->leaf.get(), kept);
  EXPECT_EQ(hub.middle->leaf->value, 9);
}

TEST(DataNode, TableManagerHasItsStoreFromTheStart) {
  // Drops any instance left by another test, so the checks see a newly built one.
  TableManager::DestroyInstance();
  EXPECT_TRUE(TableManager::Instance().stage);
  auto* store = TableManager::Instance().stage.get();
  DataNode::Init(TableManager::Instance());
  EXPECT_EQ(TableManager::Instance().stage.get(), store);
  EXPECT_EQ(TableManager::Instance().m_map_max_x, 9);
  EXPECT_EQ(TableManager::Instance().m_map_max_y, 6);
  EXPECT_EQ(TableManager::m_hint_stage_gap, 20);
  // 34.5 is half of the 69 units between two columns, the shift between the even and odd layouts.
  EXPECT_FLOAT_EQ(TableManager::m_even_map_x - TableManager::m_odd_map_x, 34.5f);
  EXPECT_FLOAT_EQ(TableManager::m_even_wait_block_x - TableManager::m_odd_wait_block_x, 34.5f);
}
