#pragma once
// The first two stages of the first Classic theme teach the game: a how-to-play picture fades in, a
// pulsing ghost shows where the next block belongs, a hand points the way, and only that block may move,
// only to its one accepted cell. When the stage ends (or is left) the tutorial marks itself as seen and
// goes away.
#include <memory>

#include "engine/base/Connection.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class GameBlock;

// Outlives the tutorial: the handlers it leaves on the block views check it before acting.
struct TutorialLiveness {
  bool alive = true;
};

class TutorialClassic : public engine::Component {
 public:
  static constexpr const char* TUTORIAL_CLASSIC_FIRST = "TUTORIAL_CLASSIC_FIRST";
  static constexpr const char* TUTORIAL_CLASSIC_SECOND = "TUTORIAL_CLASSIC_SECOND";
  static constexpr float kHandIdleSeconds = 3.0f;

  engine::Image* m_img_howtoplay = nullptr;
  engine::Node* m_trans_root_block = nullptr;
  engine::Node* obj_hands[2] = {nullptr, nullptr};
  GameBlock* blocks[2] = {nullptr, nullptr};
  int current_index = 0;
  int current_x = -1;
  int current_y = -1;
  float m_time_any_input = 0;

  engine::Sequence StartSequence();
  void CallBackSelectBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  void CallBackDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  void CallBackEndDragBlock(GameBlock* block, engine::Vec2 world, engine::Vec2 center);
  void CallBackSelectBlock(int index, int posi_x, int posi_y);
  void CallBackDragBlock(int index, int posi_x, int posi_y);
  void CallBackEndDragBlock(int index, int posi_x, int posi_y);
  void SetSelectBlockPosition(GameBlock* target, engine::Vec2 vec_center);
  void GetWorldToLocalPotion(GameBlock* target, engine::Vec2 world_position);
  void ChangeGameState();
  bool isEnableBlock(int index, int posi_x, int posi_y) const;
  void CheckShowHandAniTime();
  void ActiveHandAnimation(int index, bool isShow);

  // The tutorial is running (set when it starts, cleared when it is removed).
  bool IsRunning() const { return m_running; }

 protected:
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Remove();
  // The handlers stay on the two views until the next stage load; once the tutorial is gone they act no more.
  bool Accepts(const GameBlock* block) const;
  bool m_running = false;
  bool m_removed = false;
  int m_stage = 0;
  std::weak_ptr<struct TutorialLiveness> m_alive_token;
  engine::Connection m_state_link;
};
