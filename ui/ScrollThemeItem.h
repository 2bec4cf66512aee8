#pragma once
// One row of the theme list: the theme's title picture and info line, its cleared stages out of all, the
// cleared or not-yet-cleared marker (with the stamp played once after the first full clear) and the lock
// of a theme still closed. A tap opens the theme's stage list, or tries to open a locked theme with stars.
#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class GameThemeData;
class ImageNumber;

class ScrollThemeItem : public QxBase::Custom_Scrollrect_Item, public engine::Bindable {
 public:
  engine::Animator* m_anim_show_clear = nullptr;
  engine::Node* m_obj_clear = nullptr;
  engine::Node* m_obj_noclear = nullptr;
  engine::Node* m_obj_lock = nullptr;
  ImageNumber* img_num_star = nullptr;
  ImageNumber* img_num_star_max = nullptr;
  engine::Image* m_img_title = nullptr;
  engine::Button* m_btn_theme = nullptr;
  engine::Text* m_text_info = nullptr;
  GameThemeData* m_theme_data = nullptr;

  bool Bind() override;
  void ScrollCellIndex(GameThemeData* theme_data);
  void OnClickTheme();

 protected:
  void Awake() override;

 private:
  engine::Connection m_click_link;  // the button, for the row's life
};
