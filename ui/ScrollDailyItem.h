#pragma once
// One row of the daily mission list: the mission's title picture, the block counts of its puzzle, the
// lock of a mission still closed, and the cleared counter (0/1 or 1/1) of an open one. A tap starts the
// puzzle, opens a locked mission with stars, or says it is already done for today.
#include <array>
#include <string>

#include "core/Enums.h"
#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class DailyMissionData;
class ImageNumber;

class ScrollDailyItem : public QxBase::Custom_Scrollrect_Item, public engine::Bindable {
 public:
  engine::Node* m_obj_lock = nullptr;
  engine::Node* m_obj_unlock = nullptr;
  engine::Button* m_btn_daily = nullptr;
  engine::Text* m_text_info = nullptr;
  engine::Node* m_obj_clear = nullptr;
  // Inside the open look: the arrow that invites a play, or the check of today's clear.
  engine::Node* m_obj_play = nullptr;
  engine::Node* m_obj_done = nullptr;
  engine::Image* m_img_title = nullptr;
  engine::Image* m_img_back = nullptr;
  ImageNumber* m_num_current_count = nullptr;
  ImageNumber* m_num_max_count = nullptr;
  std::array<std::string, 5> m_array_sprite_title{"daily_title_easy", "daily_title_normal",
                                                  "daily_title_junior", "daily_title_hard",
                                                  "daily_title_master"};
  DailyMissionData* m_daily_data = nullptr;

  // The block counts of a mission's puzzle; the same words in every language.
  static const char* getTextInfo(DAILY_MISSION_TYPE type);

  bool Bind() override;
  void SetData(DailyMissionData* daily_data);
  void SetLanguage();
  void OnClickDaily();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection m_click_link;     // the button, for the row's life
  engine::Connection m_language_link;  // while the row is shown
};
