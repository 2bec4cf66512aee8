#pragma once
// One stage button of the stage list: its number and its look (closed, open, cleared, or the next one to
// play, which glows). A tap on an open stage selects it and starts it on the in-game screen.
#include <array>
#include <string>

#include "engine/base/Connection.h"
#include "engine/scene/Component.h"
#include "engine/templates/Binder.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine
class ImageNumber;
class StageSaveData;

class StageItem : public engine::Component, public engine::Bindable {
 public:
  engine::Node* m_obj_twinkle = nullptr;
  engine::Button* m_btn_stage = nullptr;
  engine::Node* m_obj_star = nullptr;
  engine::Node* m_obj_lock = nullptr;
  ImageNumber* m_num_stage_index = nullptr;
  engine::Image* m_img_back = nullptr;
  std::array<std::string, 3> m_array_sprite_back;  // closed, open, cleared
  StageSaveData* m_stage_data = nullptr;

  bool Bind() override;
  void SetData(StageSaveData* stage_data);
  const std::string& GetStageBackSprite() const;
  void OnClickStage();

 protected:
  void Awake() override;

 private:
  engine::Connection m_click_link;  // the button, for the row's life
};
