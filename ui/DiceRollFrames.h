#pragma once
// Flips the rolling die's image through its frames ("dice_roll_0" … "dice_roll_7") while the die is live;
// each time it goes live it starts again at the first frame.
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class DiceRollFrames : public engine::Component {
 public:
  static constexpr int kFrameCount = 8;
  static constexpr float kFramesPerSecond = 16;

  // The frame shown after `seconds` of rolling.
  static int FrameAt(float seconds);

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void ShowFrame();
  engine::Image* m_image = nullptr;
  float m_time = 0;
  int m_frame = -1;
};
