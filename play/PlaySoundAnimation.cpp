#include "play/PlaySoundAnimation.h"

#include "play/PlayBridge.h"

void PlaySoundAnimation::PlaySound() {
  play_bridge::PlayEffectSound(play_bridge::SOUND_EFFECT_TYPE::THEME_CLEAR);
}
