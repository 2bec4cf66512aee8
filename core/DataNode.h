#pragma once
// Data nodes: the long-lived parts of a hub (TableManager, DataManager). A hub declares each node as a
// DataNode::Member<T> and lists them in a public ListDataNodes(DataNode::List&). DataNode::Init(hub) then
// creates every listed node that does not exist yet with its default constructor, initialises that node's
// own listed nodes in turn, and leaves it owned by the hub for the life of the app. Init is idempotent:
// a node is created once and never replaced.
//
//   class Hub {
//    public:
//     DataNode::Member<StageData> stage;
//     void ListDataNodes(DataNode::List& list) { list.Add(stage); }
//   };
//   DataNode::Init(hub);  // hub.stage->... is now usable
#include <functional>
#include <memory>
#include <vector>

class DataNode {
 public:
  template <class T>
  class Member {
   public:
    T* operator->() const { return m_node.get(); }
    T& operator*() const { return *m_node; }
    T* get() const { return m_node.get(); }
    explicit operator bool() const { return m_node != nullptr; }

   private:
    friend class DataNode;
    std::unique_ptr<T> m_node;
  };

  class List {
   public:
    template <class T>
    void Add(Member<T>& member) {
      m_create.push_back([&member] { DataNode::Create(member); });
    }

   private:
    friend class DataNode;
    std::vector<std::function<void()>> m_create;
  };

  template <class Hub>
  static void Init(Hub& target) {
    if constexpr (requires(Hub & hub, List & list) { hub.ListDataNodes(list); }) {
      List list;
      target.ListDataNodes(list);
      for (auto& create : list.m_create) create();
    }
  }

 private:
  template <class T>
  static void Create(Member<T>& member) {
    if (!member.m_node) member.m_node = std::make_unique<T>();
    Init(*member.m_node);
  }
};
