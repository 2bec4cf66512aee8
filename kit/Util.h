/*
 * Offers the kit::ease curves as members of one object, either called by name or picked at run
 * time through a Define::TweenType. A call goes from the arrow of m_Instance to Get, which returns
 * the static object, and from there straight on to the free function in kit::ease. The object has
 * no data members of its own, so there is nothing to set up before a call.
 */
#pragma once
// The toolkit's utility object: one process-wide instance, reached as QxBase::Util::m_Instance->..., created
// on first access and kept for the life of the process. The game uses it for its easing curves (the
// recycling list's animated jumps, by Define::TweenType).
#include <optional>

#include "kit/Define.h"
#include "kit/Easing.h"

namespace QxBase {

// In the curves, start and end are the values at the two ends and val is the progress between
// them. The members pass val on as it is, without clamping it.
class Util {
 public:
  // Used by EaseOutBack alone. EaseInBack and EaseInOutBack pass no overshoot to kit::ease, so
  // changing this value leaves those two as they are.
  static constexpr float kBackOvershoot = 1.70158f;

  // The single instance, spelled like a field: Util::m_Instance->EaseOutBack(0, 1, 0.5f).
  struct InstanceAccess {
    // The arrow returns a plain pointer, so the expression carries on to the Util member named
    // after it.
    Util* operator->() const { return &Get(); }
    Util& operator*() const { return Get(); }
    static Util& Get();
  };
  // The accessor is an empty constant and needs no start-up code; the Util behind it is built only
  // when one of the operators calls Get.
  static constexpr InstanceAccess m_Instance{};

  // None of these members holds a formula. A curve changed in kit::ease changes here and in
  // UtilTween together, and so for both the scrolling list and the tween components.
  float Linear(float start, float end, float val) const { return kit::ease::Linear(start, end, val); }
  float Spring(float start, float end, float val) const { return kit::ease::Spring(start, end, val); }
  float EaseInQuad(float start, float end, float val) const { return kit::ease::EaseInQuad(start, end, val); }
  float EaseOutQuad(float start, float end, float val) const {
    return kit::ease::EaseOutQuad(start, end, val);
  }
  float EaseInOutQuad(float start, float end, float val) const {
    return kit::ease::EaseInOutQuad(start, end, val);
  }
  float EaseInCubic(float start, float end, float val) const {
    return kit::ease::EaseInCubic(start, end, val);
  }
  float EaseOutCubic(float start, float end, float val) const {
    return kit::ease::EaseOutCubic(start, end, val);
  }
  float EaseInOutCubic(float start, float end, float val) const {
    return kit::ease::EaseInOutCubic(start, end, val);
  }
  float EaseInQuart(float start, float end, float val) const {
    return kit::ease::EaseInQuart(start, end, val);
  }
  float EaseOutQuart(float start, float end, float val) const {
    return kit::ease::EaseOutQuart(start, end, val);
  }
  float EaseInOutQuart(float start, float end, float val) const {
    return kit::ease::EaseInOutQuart(start, end, val);
  }
  float EaseInQuint(float start, float end, float val) const {
    return kit::ease::EaseInQuint(start, end, val);
  }
  float EaseOutQuint(float start, float end, float val) const {
    return kit::ease::EaseOutQuint(start, end, val);
  }
  float EaseInOutQuint(float start, float end, float val) const {
    return kit::ease::EaseInOutQuint(start, end, val);
  }
  float EaseInSine(float start, float end, float val) const { return kit::ease::EaseInSine(start, end, val); }
  float EaseOutSine(float start, float end, float val) const {
    return kit::ease::EaseOutSine(start, end, val);
  }
  float EaseInOutSine(float start, float end, float val) const {
    return kit::ease::EaseInOutSine(start, end, val);
  }
  float EaseInExpo(float start, float end, float val) const { return kit::ease::EaseInExpo(start, end, val); }
  float EaseOutExpo(float start, float end, float val) const {
    return kit::ease::EaseOutExpo(start, end, val);
  }
  float EaseInOutExpo(float start, float end, float val) const {
    return kit::ease::EaseInOutExpo(start, end, val);
  }
  float EaseInCirc(float start, float end, float val) const { return kit::ease::EaseInCirc(start, end, val); }
  float EaseOutCirc(float start, float end, float val) const {
    return kit::ease::EaseOutCirc(start, end, val);
  }
  float EaseInOutCirc(float start, float end, float val) const {
    return kit::ease::EaseInOutCirc(start, end, val);
  }
  float EaseInBounce(float start, float end, float val) const {
    return kit::ease::EaseInBounce(start, end, val);
  }
  float EaseOutBounce(float start, float end, float val) const {
    return kit::ease::EaseOutBounce(start, end, val);
  }
  float EaseInOutBounce(float start, float end, float val) const {
    return kit::ease::EaseInOutBounce(start, end, val);
  }
  float EaseInBack(float start, float end, float val) const { return kit::ease::EaseInBack(start, end, val); }
  // The overshoot is passed explicitly, which is why a list glide and a position tween differ
  // under the same curve name.
  float EaseOutBack(float start, float end, float val) const {
    return kit::ease::EaseOutBack(start, end, val, kBackOvershoot);
  }
  float EaseInOutBack(float start, float end, float val) const {
    return kit::ease::EaseInOutBack(start, end, val);
  }
  float EaseInElastic(float start, float end, float val) const {
    return kit::ease::EaseInElastic(start, end, val);
  }
  float EaseOutElastic(float start, float end, float val) const {
    return kit::ease::EaseOutElastic(start, end, val);
  }
  float EaseInOutElastic(float start, float end, float val) const {
    return kit::ease::EaseInOutElastic(start, end, val);
  }

  // The curve a TweenType names, at progress `val`: `immediate` gives `end`; a value outside the table
  // gives nullopt (the caller keeps its previous value).
  std::optional<float> Evaluate(Define::TweenType type, float start, float end, float val) const;

  // Kept for the library's vocabulary: it does nothing.
  void setDir(const void* /*path*/) {}

 private:
  // Private, so code outside cannot default-construct a second Util; the nested InstanceAccess
  // still has access, which is how Get makes its instance.
  Util() = default;
};

}  // namespace QxBase
