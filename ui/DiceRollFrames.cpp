/*
 * Turns the time since the component was enabled into a frame number and sets the matching sprite,
 * touching the image only when the number changes.
 */
#include "ui/DiceRollFrames.h"

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace {
const std::array<std::string, DiceRollFrames::kFrameCount> kFrames = {
    "dice_roll_0", "dice_roll_1", "dice_roll_2", "dice_roll_3",
    "dice_roll_4", "dice_roll_5", "dice_roll_6", "dice_roll_7"};
}  // namespace

int DiceRollFrames::FrameAt(float seconds) {
  if (seconds < 0) return 0;
  // The eight frames repeat every half second: 0.3 s gives int(4.8) = 4, and 0.5 s is back at 0.
  return int(seconds * kFramesPerSecond) % kFrameCount;
}

void DiceRollFrames::OnEnable() {
  if (!m_image) m_image = node()->GetComponent<engine::Image>();
  m_time = 0;
  // No frame has number -1, so ShowFrame sets the sprite even if frame 0 was the last one shown.
  m_frame = -1;
  ShowFrame();
}

void DiceRollFrames::Update(float dt) {
  m_time += dt;
  ShowFrame();
}

void DiceRollFrames::ShowFrame() {
  const int frame = FrameAt(m_time);
  if (frame == m_frame || !m_image) return;
  m_frame = frame;
  m_image->SetSprite(kFrames[size_t(frame)]);
}
