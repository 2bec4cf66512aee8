#pragma once
// A non-negative integer drawn as a row of digit sprites with a fixed digit size and gap, aligned right,
// centred or left on the node's own position. Digit images are never destroyed: surplus ones go back to a
// hidden stock ("hide") and are reused; the stock grows three at a time only when it runs dry. A number
// whose digit count does not change only swaps sprites, so refreshing allocates nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Image.h"

class ImageNumber : public engine::Component {
 public:
  enum class NUMBER_ALIGNMENT { RIGHT = 0, CENTER = 1, LEFT = 2 };

  NUMBER_ALIGNMENT alignment = NUMBER_ALIGNMENT::CENTER;
  engine::Vec2 m_number_size{26, 36};
  float m_number_gap = 0;
  std::array<std::string, 10> m_sprite_numbers;
  std::vector<engine::Image*> m_list_img_number;
  std::vector<engine::Image*> m_stack_img_number;
  engine::Node* trans_show = nullptr;
  engine::Node* trans_hide = nullptr;
  int64_t m_number_value = 0;
  int64_t m_before_value = 0;
  engine::SequenceHandle m_number_effect_sequence;

  // Sprites "<prefix>0" ... "<prefix>9" ("digit_small_").
  void SetSpritePrefix(std::string_view prefix);

  // Builds the two children and the first ten digit images; a second call does nothing.
  void Init();

  void SetNumber(int64_t value);

  // Counts up (or down) from where the previous count-up ended to `value` over 0.3 s with a pulse.
  void SetNumberEffect(int64_t value);

  float GetTotalWitdh() const { return GetTotalWitdh(int(m_list_img_number.size())); }
  float GetTotalWitdh(int num_count) const;

  void SetImageAlpha(float alpha);

  // Internal steps, public for the owners' tests.
  void CreateNumbers();
  void Push(engine::Image* image);
  engine::Image* Pop();

  // Redraws m_number_value.
  void SetNumber();

  void ShowImages(int number_count);

  void SetPositionImages();

  void SetSprite(std::string_view str_number);

  engine::Sequence NumberEffect();

 protected:
  void OnDisable() override;

 private:
  void StopEffect();

  // Decimal digits of a value; negative values are never shown and draw as 0.
  static int FormatDecimal(int64_t value, char (&out)[24]);

  int64_t m_effect_target = 0;
};
