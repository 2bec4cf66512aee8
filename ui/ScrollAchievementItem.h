#pragma once
// One row of the achievement list: the achievement's title and explanation pictures (a theme's name for a
// theme achievement), its hint reward, its progress towards the current target, and whether a reward waits
// or the achievement is done. A tap hands the row's achievement to the screen.
#include <functional>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine
class AchievementData;
class ImageNumber;

class ScrollAchievementItem : public QxBase::Custom_Scrollrect_Item, public engine::Bindable {
 public:
  engine::Button* m_btn_itme = nullptr;
  engine::Node* m_obj_complete = nullptr;
  engine::Node* m_obj_clear = nullptr;
  ImageNumber* m_num_clear_count = nullptr;
  engine::Node* m_obj_unlock = nullptr;
  engine::Node* m_obj_lock = nullptr;
  ImageNumber* m_num_hint = nullptr;
  engine::Node* m_obj_progress = nullptr;
  ImageNumber* m_num_current = nullptr;
  ImageNumber* m_num_max = nullptr;
  engine::Node* m_trans_slash = nullptr;
  engine::Image* m_img_title = nullptr;
  engine::Image* m_img_explain = nullptr;
  engine::Node* m_rect_explain = nullptr;
  AchievementData* m_data = nullptr;
  std::function<void(AchievementData*)> m_action_select_data;

  bool Bind() override;
  void SetData(AchievementData* data);
  void SetSelectAction(std::function<void(AchievementData*)> action);
  void SetUI();
  void SetTextPosition();
  void OnClickAchievement();

 protected:
  void Awake() override;

 private:
  engine::Connection m_click_link;  // the button, for the row's life
};
