#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  Log::Debug("Audio: play " + clip);
  if (Audio::Silent()) {
    // No device: a looping clip counts as playing until stopped, a one-shot ends at once.
    m_silent_playing = loop && Audio::ClipExists(clip);
    if (!loop) Audio::ClipExists(clip);
    return;
  }
  Mix_Chunk* chunk = Audio::Clip(clip);
  if (!chunk) return;
  m_channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (m_channel >= 0) ApplyVolume();
}

void AudioSource::Stop() {
  m_silent_playing = false;
  if (isPlaying()) Mix_HaltChannel(m_channel);
  m_channel = -1;
}

bool AudioSource::isPlaying() const {
  if (Audio::Silent()) return m_silent_playing;
  if (m_channel < 0 || !Mix_Playing(m_channel)) return false;
  // The channel may have been taken by another clip since.
  return Mix_GetChunk(m_channel) == Audio::Clip(clip);
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  if (isPlaying()) ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (isPlaying()) ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (m_channel < 0) return;
  Mix_Volume(m_channel, m_mute ? 0 : int(std::lround(m_volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
