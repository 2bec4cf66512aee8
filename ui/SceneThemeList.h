#pragma once
// The themes of the mode chosen on the title, one row each in a recycling list, under a header with the
// mode's title picture and the player's stars. It opens with the theme of interest as the second row: the
// one just cleared for the first time, else the first one not yet cleared.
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
class GameThemeData;
class ImageNumber;
class ScrollThemeItem;

class SceneThemeList : public SceneBase, public QxBase::ICustom_Scrollrect, public engine::Bindable {
 public:
  static constexpr float kRowLength = 185;
  static constexpr const char* kRowTemplate = "Scene/ScrollThemeItem";

  ImageNumber* m_number_star = nullptr;
  engine::Node* m_trans_star = nullptr;
  engine::Button* btn_back = nullptr;
  engine::Button* btn_hint_video = nullptr;
  QxBase::Custom_Scrollrect* m_scroll_rect = nullptr;
  engine::Image* m_img_title = nullptr;
  std::vector<std::string> m_sprite_title;  // by mode - 1
  ScrollThemeItem* m_scroll_item = nullptr;
  std::vector<GameThemeData>* m_theme_datas = nullptr;

  bool Bind() override;
  void SetScroll();
  void ChangeStarCount(int star_count);
  void ChangeThemeDatas();
  void OnClickHintVideo();
  void OnClickTitle();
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
