#pragma once
// A subscription that ends itself. Whoever adds a listener (or registers a state for scripts) keeps the
// Connection it gets back, usually as a member; destroying or resetting the connection removes the
// listener, so destroying a subscriber ends its subscriptions. Either side may go first: once the source
// is gone the connection is simply empty.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// What a connection points back to: an event's listener list, the automation registry.
class ConnectionSource {
 public:
  virtual ~ConnectionSource() = default;
  virtual void Disconnect(uint64_t id) = 0;
  virtual bool IsConnected(uint64_t id) const = 0;
};

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<ConnectionSource> source, uint64_t id) : m_source(std::move(source)), m_id(id) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept
      : m_source(std::move(other.m_source)), m_id(std::exchange(other.m_id, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      m_source = std::move(other.m_source);
      m_id = std::exchange(other.m_id, 0);
    }
    return *this;
  }
  ~Connection() { Reset(); }

  // Removes the listener now; safe to call twice, or after the source is gone.
  void Reset() {
    std::weak_ptr<ConnectionSource> source = std::move(m_source);
    m_source.reset();
    if (auto alive = source.lock()) alive->Disconnect(std::exchange(m_id, 0));
    m_id = 0;
  }
  bool IsConnected() const {
    auto alive = m_source.lock();
    return alive && alive->IsConnected(m_id);
  }

 private:
  std::weak_ptr<ConnectionSource> m_source;
  uint64_t m_id = 0;
};

}  // namespace engine
