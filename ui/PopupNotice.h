#pragma once
// The notice after tapping a closed mode on the title: the mode was opened with stars, or how many stars
// are still missing.
#include <array>
#include <string>

#include "ui/PopupNoticeBase.h"

namespace engine {
class Image;
}

class PopupNotice : public PopupNoticeBase {
 public:
  engine::Image* m_img_title = nullptr;
  engine::Text* m_text_contents_top = nullptr;
  engine::Text* m_text_contents_middle = nullptr;
  engine::Text* m_text_contents_bottom = nullptr;
  // Mode names: element 0 for Double, element 1 for Trick.
  std::array<std::string, 2> m_array_sprite_titles{"notice_title_double", "notice_title_trick"};

  bool Bind() override;
  void SetUI() override;
  void SetLangueage() override;
  void SetUIStar(int star_count);

 protected:
  void OnEnable() override;
  void StarCountChanged(int star_count) override { SetUIStar(star_count); }
};
