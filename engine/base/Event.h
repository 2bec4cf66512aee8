#pragma once
// Observable events. Connect returns an engine::Connection that removes the listener when it is destroyed
// or reset; listeners run in the order connected. Disconnecting (or connecting) while the event runs is
// safe: a removed listener is not called again, an added one is called from the next invoke on. A
// listener may even destroy the event itself.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Connection.h"

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // A member function of a target; the target keeps the connection.
  template <class T>
  engine::Connection Connect(T* target, void (T::*method)(Args...)) {
    return Connect(Function([target, method](Args... args) { (target->*method)(args...); }));
  }
  // Any callable; an empty one is not connected.
  engine::Connection Connect(Function function) {
    if (!function) return {};
    if (!m_list) m_list = std::make_shared<List>();
    const uint64_t id = ++m_list->last_id;
    m_list->entries.push_back({id, std::make_shared<Function>(std::move(function))});
    return engine::Connection(std::weak_ptr<engine::ConnectionSource>(m_list), id);
  }

  void Invoke(Args... args) {
    if (!m_list) return;
    // The local share keeps the list alive should a listener destroy this event.
    const std::shared_ptr<List> list = m_list;
    ++list->depth;
    const size_t n = list->entries.size();
    for (size_t i = 0; i < n; ++i) {
      if (list->entries[i].call) {
        // Shared, so the callable outlives its own disconnect while it runs; copying the pointer
        // allocates nothing, which keeps per-frame events allocation-free.
        const std::shared_ptr<Function> call = list->entries[i].call;
        (*call)(args...);
      }
    }
    if (--list->depth == 0 && list->dropped) list->Compact();
  }

  int ListenerCount() const {
    if (!m_list) return 0;
    return int(std::count_if(m_list->entries.begin(), m_list->entries.end(),
                             [](const auto& e) { return bool(e.call); }));
  }

 private:
  struct List final : engine::ConnectionSource {
    struct Entry {
      uint64_t id = 0;
      std::shared_ptr<Function> call;
    };
    std::vector<Entry> entries;
    uint64_t last_id = 0;
    int depth = 0;
    bool dropped = false;

    void Disconnect(uint64_t id) override {
      std::shared_ptr<Function> doomed;  // destroyed last, once the list is consistent again
      for (auto& e : entries) {
        if (e.id == id && e.call) {
          doomed = std::move(e.call);
          dropped = true;
          break;
        }
      }
      if (depth == 0 && dropped) Compact();
    }
    bool IsConnected(uint64_t id) const override {
      for (const auto& e : entries)
        if (e.id == id) return bool(e.call);
      return false;
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.call; });
      dropped = false;
    }
  };

  std::shared_ptr<List> m_list;  // created by the first Connect, so an unheard event costs nothing
};

using EventVoid = Event<>;
using EventBool = Event<bool>;
using EventInteger = Event<int>;
using EventLongInteger = Event<long long>;
