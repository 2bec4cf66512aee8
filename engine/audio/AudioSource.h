#pragma once
// A sound on a node: Play restarts the clip from the beginning, Stop ends it; mute, loop and volume apply
// at once to a playing clip.
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool play_on_awake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  bool mute() const { return m_mute; }
  void SetMute(bool mute);
  float volume() const { return m_volume; }
  void SetVolume(float volume);

 protected:
  void Start() override {
    if (play_on_awake) Play();
  }
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void ApplyVolume() const;
  int m_channel = -1;
  bool m_silent_playing = false;  // silent runs keep the state without a device
  bool m_mute = false;
  float m_volume = 1;
};

}  // namespace engine
