/*
 * Runs Bezier moves as coroutines. Both MoveObject overloads prepare the level table and start
 * BezierMove, which on each frame advances the progress, fills each level from the one above and
 * puts the target at the first entry of the last level.
 */
#include "kit/BezierManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void Put(engine::Node* target, const Vec3& p, bool world) {
  if (world)
    target->SetWorldPosition(p.xy());
  else
    target->SetLocalPosition(p.xy());
}

}  // namespace

void BezierManager::MoveObject(engine::Node* target, Levels array_move, float speed,
                               std::function<void()> onComplete) {
  engine::StartSequence(this, BezierMove(target, std::move(array_move), speed, false, std::move(onComplete)));
}

void BezierManager::MoveObject(engine::Node* target, const std::vector<engine::Node*>& array_move,
                               float speed, std::function<void()> onComplete) {
  const size_t n = array_move.size();
  Levels levels(n);
  // Three nodes give levels of 3, 2 and 1 entries, the last one being the point on the curve.
  for (size_t i = 0; i < n; ++i) levels[i].resize(n - i);
  for (size_t k = 0; k < n; ++k) {
    if (array_move[k]) levels[0][k] = Vec3(array_move[k]->WorldPosition());
  }
  engine::StartSequence(this, BezierMove(target, std::move(levels), speed, true, std::move(onComplete)));
}

// `levels` and `onComplete` are taken by value so that they live in the coroutine across its
// waits. The target is a plain pointer and must outlive the move.
engine::Sequence BezierManager::BezierMove(engine::Node* target, Levels levels, float speed, bool world,
                                           std::function<void()> onComplete) {
  if (!target || levels.empty() || levels[0].empty()) {
    engine::Log::Error("BezierManager.MoveObject: no target or no control points");
    if (onComplete) onComplete();  // the caller's flow goes on
    co_return;
  }
  if (speed <= 0) engine::Log::Errorf("BezierManager.MoveObject: speed {} is not positive", speed);
  const size_t n = levels[0].size();
  for (size_t i = 1; i < levels.size(); ++i)
    if (levels[i].size() + i < n) levels[i].resize(n - i);
  Put(target, levels[0][0], world);
  float p = 0;
  co_await engine::WaitFrame();
  for (;;) {
    // Without a positive speed, 2 ends the move at this step instead of looping forever.
    p = speed > 0 ? p + engine::Time::DeltaTime() * speed : 2.0f;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
      const std::vector<Vec3>& from = levels[i];
      std::vector<Vec3>& into = levels[i + 1];
      for (size_t k = 0; k + 1 < from.size() && k < into.size(); ++k) into[k] = Lerp(from[k], from[k + 1], p);
    }
    Put(target, levels.back()[0], world);
    // Tested after the target is placed: a progress of 1.2 is clamped to 1 in Lerp, so the last
    // step lands on the end of the curve.
    if (p > 1) break;
    co_await engine::WaitFrame();
  }
  if (onComplete) onComplete();
}
