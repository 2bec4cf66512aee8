#pragma once
// What the notice popups share: one OK button that closes them, the player's stars that follow the star
// count while they are open, and texts set again when the language changes. The notice kind was recorded
// by the screen that opened the popup; the popup only reads it.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/NoticeTexts.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ImageNumber;

class PopupNoticeBase : public PopupBase, public engine::Bindable {
 public:
  engine::Button* m_btn_ok = nullptr;
  ImageNumber* m_num_stars = nullptr;

  virtual void SetUI() = 0;
  virtual void SetLangueage() = 0;
  void OnClickOK();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  virtual void StarCountChanged(int star_count) = 0;
  // Shows `text` at `position` (when given) on a line of the layout.
  static void SetLine(engine::Text* line, const std::string& text,
                      const std::optional<engine::Vec2>& position = std::nullopt);
  static void ShowStars(ImageNumber* number, int star_count);
  static void PlayOpenSound(const notice_texts::Notice& notice);

 private:
  void OnStarCount(int star_count) { StarCountChanged(star_count); }
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
