#pragma once
// The stages of the chosen theme, four to a row in a recycling list, with one in-house advert row standing
// directly above the row of the next stage to play. It opens a few rows above the last open stage.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "kit/SceneBase.h"
#include "kit/list/Custom_Scrollrect.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine
class ImageNumber;
class ScrollStageItem;
class StageScrollItemData;

class SceneStageList : public SceneBase, public QxBase::ICustom_Scrollrect, public engine::Bindable {
 public:
  static constexpr float kRowLength = 160;
  static constexpr const char* kRowTemplate = "Scene/ScrollStageItem";

  engine::Node* m_trans_star = nullptr;
  ImageNumber* m_number_star = nullptr;
  engine::Button* m_btn_back = nullptr;
  engine::Button* m_btn_hint_video = nullptr;
  engine::Image* m_img_title = nullptr;
  std::vector<std::string> m_sprite_title;  // by mode - 1
  QxBase::Custom_Scrollrect* m_scroll_rect = nullptr;
  ScrollStageItem* m_scroll_item = nullptr;
  std::vector<StageScrollItemData>* m_list_stage_items = nullptr;

  bool Bind() override;
  void SetScroll();
  // The row the list opens at: a few rows above the last open stage's row.
  static int ScrollToRow(int last_open_stage_array_index, int row_count);
  void ChangeStarCount(int star_count);
  void OnClickHintVideo();
  void OnClickMode();
  void AndroidBackKey() override;

  int Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect* scroller) override;
  float Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect* scroller, int dataIndex) override;
  QxBase::Custom_Scrollrect_Item* GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                          int cellIndex) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<engine::Node> m_row_template;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
