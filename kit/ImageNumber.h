#pragma once
// A non-negative integer drawn as a row of digit sprites with a fixed digit size and gap, aligned right,
// centred or left on the node's own position. Digit images are never destroyed: surplus ones go back to a
// hidden stock ("hide") and are reused; the stock grows three at a time only when it runs dry. A number
// whose digit count does not change only swaps sprites, so refreshing allocates nothing.
//
// Header-only: it stands on the engine's Image, which lives in the SDL half of the engine, and the toolkit
// library stays SDL-free; the screens that use it link the engine anyway.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.h"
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
  void SetSpritePrefix(std::string_view prefix) {
    for (int i = 0; i < 10; ++i) m_sprite_numbers[size_t(i)] = std::string(prefix) + char('0' + i);
  }

  // Builds the two children and the first ten digit images; a second call does nothing.
  void Init() {
    if (trans_show) return;
    trans_show = node()->CreateChild("show");
    trans_hide = node()->CreateChild("hide");
    trans_hide->SetActive(false);
    m_list_img_number.reserve(20);
    m_stack_img_number.reserve(20);
    for (int i = 0; i < 10; ++i) CreateNumbers();
  }

  void SetNumber(int64_t value) {
    StopEffect();
    m_number_value = value;
    SetNumber();
  }

  // Counts up (or down) from where the previous count-up ended to `value` over 0.3 s with a pulse.
  void SetNumberEffect(int64_t value) {
    StopEffect();
    m_number_value = m_effect_target = value;
    if (!IsLive()) {
      // Nothing runs on an inactive number: show the end state at once.
      m_before_value = value;
      node()->SetLocalScale(1);
      SetNumber();
      return;
    }
    m_number_effect_sequence = engine::StartSequence(this, NumberEffect());
  }

  float GetTotalWitdh() const { return GetTotalWitdh(int(m_list_img_number.size())); }
  float GetTotalWitdh(int num_count) const {
    return m_number_gap * float(num_count - 1) + m_number_size.x * float(num_count);
  }

  void SetImageAlpha(float alpha) {
    for (engine::Image* img : m_list_img_number) img->color = engine::Color::White().WithAlpha(alpha);
  }

  // Internal steps, public for the owners' tests.
  void CreateNumbers() {
    engine::Node* n = trans_hide->CreateChild("Number");
    auto* img = n->AddComponent<engine::Image>();
    img->raycast_target = false;
    img->size = m_number_size;
    Push(img);
  }
  void Push(engine::Image* image) {
    m_stack_img_number.push_back(image);
    image->node()->SetParent(trans_hide);
  }
  engine::Image* Pop() {
    if (m_stack_img_number.empty())
      for (int i = 0; i < 3; ++i) CreateNumbers();
    engine::Image* img = m_stack_img_number.back();
    m_stack_img_number.pop_back();
    img->node()->SetParent(trans_show);
    img->node()->SetLocalScale(1);
    return img;
  }

  // Redraws m_number_value.
  void SetNumber() {
    if (!trans_show) Init();
    char text[24];
    const int length = FormatDecimal(m_number_value, text);
    ShowImages(length);
    SetPositionImages();
    SetSprite(std::string_view(text, size_t(length)));
  }

  void ShowImages(int number_count) {
    while (int(m_list_img_number.size()) > number_count) {
      engine::Image* first = m_list_img_number.front();
      m_list_img_number.erase(m_list_img_number.begin());
      Push(first);
    }
    while (int(m_list_img_number.size()) < number_count) m_list_img_number.push_back(Pop());
  }

  void SetPositionImages() {
    const int n = int(m_list_img_number.size());
    const float step = m_number_size.x + m_number_gap;
    float first = 0;
    if (alignment == NUMBER_ALIGNMENT::RIGHT) {
      first = -step * float(n - 1);
    } else if (alignment == NUMBER_ALIGNMENT::CENTER) {
      first = n % 2 == 1 ? -step * float(n / 2) : -(step * float(n / 2 - 1) + step * 0.5f);
    }
    for (int i = 0; i < n; ++i)
      m_list_img_number[size_t(i)]->node()->SetLocalPosition({first + step * float(i), 0});
  }

  void SetSprite(std::string_view str_number) {
    for (size_t i = 0; i < str_number.size() && i < m_list_img_number.size(); ++i) {
      const int digit = str_number[i] - '0';
      if (digit >= 0 && digit <= 9) m_list_img_number[i]->SetSprite(m_sprite_numbers[size_t(digit)]);
    }
  }

  engine::Sequence NumberEffect() {
    const int64_t target = m_effect_target;
    const int64_t from = m_before_value;
    double t = 0;
    while (t < 1) {
      t += double(engine::Time::DeltaTime()) * 10.0 / 3.0;
      const double pulse = 2 * t;
      const float up = 0.3f * float(std::clamp(pulse < 1 ? pulse : 2 - pulse, 0.0, 1.0));
      node()->SetLocalScale(1 + up);
      const double k = std::clamp(t, 0.0, 1.0);
      m_number_value = int64_t(std::nearbyint(double(from) + double(target - from) * k));
      SetNumber();
      co_await engine::WaitFrame();
    }
    m_number_value = m_before_value = target;
    node()->SetLocalScale(1);
    SetNumber();
  }

 protected:
  void OnDisable() override {
    // A count-up cut short by hiding ends on its target, as if it had run out.
    if (m_number_effect_sequence.IsRunning()) {
      m_number_effect_sequence = {};
      m_before_value = m_number_value = m_effect_target;
      node()->SetLocalScale(1);
      SetNumber();
    }
  }

 private:
  void StopEffect() {
    if (m_number_effect_sequence.IsRunning()) {
      engine::StopSequence(m_number_effect_sequence);
      node()->SetLocalScale(1);
    }
  }

  // Decimal digits of a value; negative values are never shown and draw as 0.
  static int FormatDecimal(int64_t value, char (&out)[24]) {
    if (value <= 0) {
      out[0] = '0';
      return 1;
    }
    char reversed[24];
    int n = 0;
    for (uint64_t v = uint64_t(value); v > 0; v /= 10) reversed[n++] = char('0' + v % 10);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
  }

  int64_t m_effect_target = 0;
};
