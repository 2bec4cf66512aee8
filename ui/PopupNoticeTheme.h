#pragma once
// The notice after tapping a locked theme in the theme list: the theme was opened with stars, or how many
// stars are still missing.
#include "ui/PopupNoticeBase.h"

class PopupNoticeTheme : public PopupNoticeBase {
 public:
  engine::Text* m_text_top = nullptr;
  engine::Text* m_text_bottom = nullptr;

  bool Bind() override;
  void SetUI() override;
  void SetLangueage() override;
  void SetStar(int star_count);

 protected:
  void OnEnable() override;
  void StarCountChanged(int star_count) override { SetStar(star_count); }
};
