#pragma once
// Observable events. Listeners are added and removed by the same target and handler and run in the order
// added. Removing (or adding) a listener while the event runs is safe: a removed listener is not called
// again, an added one is called from the next invoke on.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // A member function of a target: removable with the same pair.
  template <class T>
  void AddListener(T* target, void (T::*method)(Args...)) {
    Entry e;
    e.target = target;
    StoreKey(e, method);
    e.call = std::make_shared<Function>([target, method](Args... args) { (target->*method)(args...); });
    m_entries.push_back(std::move(e));
  }
  template <class T>
  void RemoveListener(T* target, void (T::*method)(Args...)) {
    Entry probe;
    StoreKey(probe, method);
    for (auto& e : m_entries) {
      if (e.call && e.target == target && e.key_size == probe.key_size &&
          std::memcmp(e.key, probe.key, probe.key_size) == 0) {
        Drop(e);
        break;
      }
    }
    CompactIfIdle();
  }
  // Any callable owned by a target: removed with RemoveListeners(target).
  void AddListener(const void* owner, Function function) {
    Entry e;
    e.target = owner;
    if (function) e.call = std::make_shared<Function>(std::move(function));  // an empty one never runs
    m_entries.push_back(std::move(e));
  }
  void RemoveListeners(const void* owner) {
    for (auto& e : m_entries)
      if (e.target == owner) Drop(e);
    CompactIfIdle();
  }
  void RemoveAllListeners() {
    for (auto& e : m_entries) Drop(e);
    CompactIfIdle();
  }

  void Invoke(Args... args) {
    ++m_depth;
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
      if (m_entries[i].call) {
        // Shared, so the callable outlives a drop or move of its entry while it runs; copying the pointer
        // allocates nothing, which keeps per-frame events allocation-free.
        std::shared_ptr<Function> call = m_entries[i].call;
        (*call)(args...);
      }
    }
    if (--m_depth == 0 && m_dropped) Compact();
  }

  int ListenerCount() const {
    int n = 0;
    for (const auto& e : m_entries) n += bool(e.call);
    return n;
  }

 private:
  struct Entry {
    const void* target = nullptr;
    unsigned char key[32] = {};
    size_t key_size = 0;
    std::shared_ptr<Function> call;
  };

  template <class M>
  static void StoreKey(Entry& e, M method) {
    static_assert(sizeof(M) <= sizeof(e.key), "member pointer too large");
    std::memcpy(e.key, &method, sizeof(M));
    e.key_size = sizeof(M);
  }
  void Drop(Entry& e) {
    e.call = nullptr;
    m_dropped = true;
  }
  void CompactIfIdle() {
    if (m_depth == 0 && m_dropped) Compact();
  }
  void Compact() {
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (auto& e : m_entries)
      if (e.call) kept.push_back(std::move(e));
    m_entries.swap(kept);
    m_dropped = false;
  }

  std::vector<Entry> m_entries;
  int m_depth = 0;
  bool m_dropped = false;
};

using EventVoid = Event<>;
using EventBool = Event<bool>;
using EventInteger = Event<int>;
using EventLongInteger = Event<long long>;
