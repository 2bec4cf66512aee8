#pragma once
// A plain single instance, created with its default constructor on first access and kept until the app ends.
#include <memory>

template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new T());
    return *slot;
  }
  static bool HasInstance() { return Slot() != nullptr; }
  // Tests start from a fresh instance; the game never calls this.
  static void DestroyInstance() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};
