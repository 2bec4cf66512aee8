#pragma once
// The notice after tapping a daily mission: a closed mission was opened with stars, how many stars are
// still missing, or the mission is already cleared today.
#include "ui/PopupNoticeBase.h"

namespace engine {
class Image;
}

class PopupNoticeDaily : public PopupNoticeBase {
 public:
  engine::Image* m_img_title = nullptr;  // the heading picture, fixed in the layout
  engine::Text* m_text_contents_top = nullptr;
  engine::Text* m_text_contents_bottom = nullptr;

  bool Bind() override;
  void SetUI() override;
  void SetLangueage() override;
  void SetUIStar(int star_count);

 protected:
  void OnEnable() override;
  void StarCountChanged(int star_count) override { SetUIStar(star_count); }
};
