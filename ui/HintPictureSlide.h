#pragma once
// The hint picture of the reward popups: it waits off to the right, unlit, while the popup opens, then
// slides in and its light comes up.
#include "engine/seq/Sequence.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

struct HintPictureSlide {
  float start_x = 0;        // where the picture waits, right of its place
  float slide_seconds = 0;  // the slide in
  float light_seconds = 0;  // the light coming up after it
};

// Puts the picture at its waiting place with the light off.
void ResetHintPicture(engine::Node* picture, engine::Image* light, HintPictureSlide slide);
// Slides the picture in, easing out, then lights it.
engine::Sequence BringInHintPicture(engine::Node* picture, engine::Image* light, HintPictureSlide slide);
