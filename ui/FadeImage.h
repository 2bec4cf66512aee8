#pragma once
// Gives the screen fade its full-screen image: the fade only knows the colour interface.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "kit/FadeInOut.h"

class FadeImage : public engine::Component, public IFadeImage {
 public:
  engine::Image* image = nullptr;
  void SetColor(float r, float g, float b, float a) override {
    if (image) image->color = {r, g, b, a};
  }
};
