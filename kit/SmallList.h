#pragma once
// The toolkit's growable array: its backing store `data` (whose length is the capacity) and element count
// `Count` are public. It grows in steps (64, 128, 256, ...), never shrinks and keeps its storage across
// Clear, so a list refilled every rebuild allocates only when it needs more room than ever before.
// Slots from Count up to the capacity hold stale values (after Clear) or T{} (after a removal).
//
// An index outside the capacity (or, for RemoveAt, outside 0..Count-1) is a caller's bug: it is logged and
// answered with T{} (reads) or dropped (writes); the list is not changed.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace QxBase {

template <class T>
class SmallList {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no element references");

 public:
  std::vector<T> data;  // empty until the first insertion
  int Count = 0;

  static constexpr int kFirstCapacity = 64;

  int Capacity() const { return int(data.size()); }

  // Reads and writes any slot of the backing store, below Count or not.
  T& operator[](int i) {
    if (i < 0 || i >= Capacity()) return Misuse("[]", i);
    return data[size_t(i)];
  }
  const T& operator[](int i) const {
    if (i < 0 || i >= Capacity()) return const_cast<SmallList*>(this)->Misuse("[]", i);
    return data[size_t(i)];
  }

  void ResizeArray() {
    const int capacity = data.empty() ? kFirstCapacity : std::max(Capacity() * 2, kFirstCapacity);
    std::vector<T> grown(static_cast<size_t>(capacity));
    if (Count > 0) std::copy(data.begin(), data.end(), grown.begin());
    data.swap(grown);
  }

  void Clear() { Count = 0; }

  T First() const { return data.empty() || Count == 0 ? T{} : data[0]; }
  T Last() const { return data.empty() || Count == 0 ? T{} : data[size_t(Count - 1)]; }

  T Add(T item) {
    if (data.empty() || Count == Capacity()) ResizeArray();
    data[size_t(Count)] = item;
    ++Count;
    return item;
  }

  void AddStart(T item) { Insert(std::move(item), 0); }

  void Insert(T item, int index) {
    if (index < 0 || index > Count) {
      engine::Log::Errorf("SmallList.Insert: index {} outside 0..{}", index, Count);
      return;
    }
    if (data.empty() || Count == Capacity()) ResizeArray();
    for (int i = Count; i > index; --i) data[size_t(i)] = std::move(data[size_t(i - 1)]);
    data[size_t(index)] = std::move(item);
    ++Count;
  }

  T RemoveStart() { return RemoveAt(0); }

  T RemoveAt(int index) {
    if (data.empty() || Count == 0) return T{};
    if (index < 0 || index >= Count) {
      engine::Log::Errorf("SmallList.RemoveAt: index {} outside 0..{}", index, Count - 1);
      return T{};
    }
    T taken = std::move(data[size_t(index)]);
    for (int i = index; i < Count - 1; ++i) data[size_t(i)] = std::move(data[size_t(i + 1)]);
    --Count;
    data[size_t(Count)] = T{};
    return taken;
  }

  T Remove(const T& item) {
    if (data.empty() || Count <= 0) return T{};
    const int index = IndexOf(item);
    return index < 0 ? T{} : RemoveAt(index);
  }

  T RemoveEnd() {
    if (data.empty() || Count == 0) return T{};
    --Count;
    T taken = std::move(data[size_t(Count)]);
    data[size_t(Count)] = T{};
    return taken;
  }

  bool Contains(const T& item) const {
    if (data.empty() || Count <= 0) return false;
    return IndexOf(item) >= 0;
  }

 private:
  int IndexOf(const T& item) const {
    for (int i = 0; i < Count; ++i)
      if (data[size_t(i)] == item) return i;
    return -1;
  }
  T& Misuse(const char* what, int index) {
    engine::Log::Errorf("SmallList{}: index {} outside the capacity {}", what, index, Capacity());
    m_scratch = T{};
    return m_scratch;
  }

  T m_scratch{};  // answers a bad index without touching the list
};

}  // namespace QxBase
