/*
 * Passes an animation's request for the theme-clear sound to play_bridge.
 */
#include "play/PlaySoundAnimation.h"

#include "play/PlayBridge.h"

void PlaySoundAnimation::PlaySound() {
  play_bridge::PlayEffectSound(SOUND_EFFECT_TYPE::THEME_CLEAR);
}
