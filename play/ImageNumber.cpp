/*
 * Draws an integer as a row of digit images and can count to a new value with a pulse. SetNumber()
 * is the redraw path: it formats m_number_value, matches the number of images to the digits,
 * places them and assigns their sprites. Images move between the shown list, kept in reading
 * order, and the hidden stock through Pop and Push. SetNumberEffect repeats that redraw each frame
 * from a sequence, and stopping or hiding it early puts the scale back to 1.
 */
#include "play/ImageNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Color.h"

void ImageNumber::SetSpritePrefix(std::string_view prefix) {
  for (int i = 0; i < 10; ++i) m_sprite_numbers[size_t(i)] = std::string(prefix) + char('0' + i);
}

void ImageNumber::Init() {
  // trans_show doubles as the mark that the parts exist; SetNumber() calls Init itself while it is
  // null.
  if (trans_show) return;
  trans_show = node()->CreateChild("show");
  trans_hide = node()->CreateChild("hide");
  trans_hide->SetActive(false);
  m_list_img_number.reserve(20);
  m_stack_img_number.reserve(20);
  for (int i = 0; i < 10; ++i) CreateNumbers();
}

void ImageNumber::SetNumber(int64_t value) {
  // A count-up still running would overwrite m_number_value on its next frame, so it has to stop
  // first.
  StopEffect();
  m_number_value = value;
  SetNumber();
}

void ImageNumber::SetNumberEffect(int64_t value) {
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

float ImageNumber::GetTotalWitdh(int num_count) const {
  // Gaps lie only between digits: three digits 26 wide with a gap of 2 take 2 * 2 + 3 * 26 = 82.
  return m_number_gap * float(num_count - 1) + m_number_size.x * float(num_count);
}

void ImageNumber::SetImageAlpha(float alpha) {
  for (engine::Image* img : m_list_img_number) img->color = engine::Color::White().WithAlpha(alpha);
}

void ImageNumber::CreateNumbers() {
  engine::Node* n = trans_hide->CreateChild("Number");
  auto* img = n->AddComponent<engine::Image>();
  img->raycast_target = false;
  img->size = m_number_size;
  Push(img);
}

void ImageNumber::Push(engine::Image* image) {
  m_stack_img_number.push_back(image);
  image->node()->SetParent(trans_hide);
}

engine::Image* ImageNumber::Pop() {
  if (m_stack_img_number.empty())
    for (int i = 0; i < 3; ++i) CreateNumbers();
  engine::Image* img = m_stack_img_number.back();
  m_stack_img_number.pop_back();
  img->node()->SetParent(trans_show);
  img->node()->SetLocalScale(1);
  return img;
}

void ImageNumber::SetNumber() {
  if (!trans_show) Init();
  char text[24];
  const int length = FormatDecimal(m_number_value, text);
  ShowImages(length);
  SetPositionImages();
  SetSprite(std::string_view(text, size_t(length)));
}

void ImageNumber::ShowImages(int number_count) {
  // Surplus images leave from the front. SetNumber() places and re-sprites the remaining ones
  // afterwards, so it does not matter which ones go.
  while (int(m_list_img_number.size()) > number_count) {
    engine::Image* first = m_list_img_number.front();
    m_list_img_number.erase(m_list_img_number.begin());
    Push(first);
  }
  while (int(m_list_img_number.size()) < number_count) m_list_img_number.push_back(Pop());
}

void ImageNumber::SetPositionImages() {
  const int n = int(m_list_img_number.size());
  const float step = m_number_size.x + m_number_gap;
  float first = 0;
  if (alignment == NUMBER_ALIGNMENT::RIGHT) {
    first = -step * float(n - 1);
  } else if (alignment == NUMBER_ALIGNMENT::CENTER) {
    // With a step of 26, three digits lie at -26, 0 and 26, and four at -39, -13, 13 and 39. An
    // even count has no middle digit, hence the extra half step.
    first = n % 2 == 1 ? -step * float(n / 2) : -(step * float(n / 2 - 1) + step * 0.5f);
  }
  for (int i = 0; i < n; ++i)
    m_list_img_number[size_t(i)]->node()->SetLocalPosition({first + step * float(i), 0});
}

void ImageNumber::SetSprite(std::string_view str_number) {
  for (size_t i = 0; i < str_number.size() && i < m_list_img_number.size(); ++i) {
    const int digit = str_number[i] - '0';
    if (digit >= 0 && digit <= 9) m_list_img_number[i]->SetSprite(m_sprite_numbers[size_t(digit)]);
  }
}

engine::Sequence ImageNumber::NumberEffect() {
  const int64_t target = m_effect_target;
  const int64_t from = m_before_value;
  double t = 0;
  while (t < 1) {
    // t reaches 1 after 0.3 s. The scale rises to 1.3 at t = 0.5 and falls back: after 0.075 s t
    // is 0.25, pulse 0.5 and the scale 1.15. The clamps absorb a long last frame that carries t
    // past 1.
    t += double(engine::Time::DeltaTime()) * 10.0 / 3.0;
    const double pulse = 2 * t;
    const float up = 0.3f * float(std::clamp(pulse < 1 ? pulse : 2 - pulse, 0.0, 1.0));
    node()->SetLocalScale(1 + up);
    const double k = std::clamp(t, 0.0, 1.0);
    m_number_value = int64_t(std::nearbyint(double(from) + double(target - from) * k));
    SetNumber();
    co_await engine::WaitFrame();
  }
  // m_before_value moves only once the run is complete, so the next count-up starts from this
  // target.
  m_number_value = m_before_value = target;
  node()->SetLocalScale(1);
  SetNumber();
}

void ImageNumber::OnDisable() {
  // A count-up cut short by hiding ends on its target, as if it had run out.
  if (m_number_effect_sequence.IsRunning()) {
    m_number_effect_sequence = {};
    // The target is also kept in a member because the sequence's local copy cannot be read from
    // here.
    m_before_value = m_number_value = m_effect_target;
    node()->SetLocalScale(1);
    SetNumber();
  }
}

void ImageNumber::StopEffect() {
  if (m_number_effect_sequence.IsRunning()) {
    engine::StopSequence(m_number_effect_sequence);
    node()->SetLocalScale(1);
  }
}

int ImageNumber::FormatDecimal(int64_t value, char (&out)[24]) {
  if (value <= 0) {
    out[0] = '0';
    return 1;
  }
  char reversed[24];
  int n = 0;
  // Digits come out lowest first, so 305 gives 5, 0, 3 and is turned round below. An int64_t has
  // at most 19 digits, which fit in 24 characters. No terminating zero is written; the caller must
  // use the returned length.
  for (uint64_t v = uint64_t(value); v > 0; v /= 10) reversed[n++] = char('0' + v % 10);
  for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}
