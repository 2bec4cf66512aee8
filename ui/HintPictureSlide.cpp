/*
 * Moves a hint picture into place and then fades its light in, as one sequence that advances once
 * a frame. The reset sets the starting state, so it comes before the sequence. A null picture or
 * light is skipped, but its time still passes.
 */
#include "ui/HintPictureSlide.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

void ResetHintPicture(engine::Node* picture, engine::Image* light, HintPictureSlide slide) {
  if (picture) picture->SetLocalPosition({slide.start_x, 0});
  if (light) light->color = engine::Color::White().WithAlpha(0);
}

engine::Sequence BringInHintPicture(engine::Node* picture, engine::Image* light, HintPictureSlide slide) {
  for (float t = 0; t < slide.slide_seconds;) {
    // Cut to the full length so that the last step gives k = 0 and the picture stops exactly at x
    // = 0.
    t = std::min(slide.slide_seconds, t + engine::Time::DeltaTime());
    const float k = 1 - t / slide.slide_seconds;
    // At half time k is 0.5, so only an eighth of start_x is left to cover.
    if (picture) picture->SetLocalPosition({slide.start_x * k * k * k, 0});  // eases out
    co_await engine::WaitFrame();
  }
  for (float t = 0; t < slide.light_seconds;) {
    t = std::min(slide.light_seconds, t + engine::Time::DeltaTime());
    if (light) light->color = engine::Color::White().WithAlpha(t / slide.light_seconds);
    co_await engine::WaitFrame();
  }
}
