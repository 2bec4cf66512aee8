#pragma once
// Offers a rewarded video for hints and shows how many hints the player has. A video watched to the end
// pays the hints and announces them in the hint notice; one that is not there or closed early pays nothing.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ImageNumber;

class PopupHintVideo : public PopupBase, public engine::Bindable {
 public:
  // The video button's label; not translated.
  static constexpr const char* kHintAdLabel = "5 Hints";

  engine::Button* m_btn_back = nullptr;
  engine::Button* m_btn_hint_3 = nullptr;
  engine::Text* m_text_hint_ad = nullptr;
  ImageNumber* m_num_hint = nullptr;

  bool Bind() override;
  void SetLanguage();
  void SetCurrentHint(int count);
  void OnClickBack();
  void OnClickHint_AD();
  void CallBackRewardedAd();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
