#pragma once
// The frame's draw calls, gathered while the scenes are walked and sent to SDL afterwards. Holding the
// whole frame lets the loop compare it with the frame on screen (the same calls: nothing to draw or
// present) and leave out every call that a later opaque call covers completely.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DrawCall {
  SDL_Texture* texture = nullptr;  // nullptr: a rectangle filled with the colour
  int src_x = 0, src_y = 0, src_w = 0, src_h = 0;
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels
  int clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  uint8_t flip = 0;     // SDL_RendererFlip bits
  bool opaque = false;  // every pixel it draws hides what is below (an opaque sprite or colour at full alpha)
  bool operator==(const DrawCall&) const = default;
};

class DrawList {
 public:
  // Room for a busy frame from the start, so a frame that draws more than the ones before (the first
  // twinkle, a popup) does not grow the storage mid-play.
  DrawList() {
    m_calls.reserve(kStartCapacity);
    m_hidden.reserve(kStartCapacity);
  }
  // Keeps the storage, so a frame like the last one allocates nothing.
  void Clear();
  void SetClip(int x, int y, int w, int h);
  void Add(DrawCall call);  // takes the current clip
  size_t Size() const { return m_calls.size(); }
  const DrawCall& At(size_t i) const { return m_calls[i]; }
  bool SameAs(const DrawList& other) const { return m_calls == other.m_calls; }

  // Marks the calls that later opaque calls cover completely; returns how many.
  size_t HideCovered();
  size_t HiddenCount() const;
  // Sends the calls not hidden to the renderer; opaque ones are copied without blending.
  void Submit(SDL_Renderer* renderer) const;

 private:
  static constexpr size_t kStartCapacity = 1024;
  std::vector<DrawCall> m_calls;
  std::vector<uint8_t> m_hidden;
  int m_clip[4] = {0, 0, 0, 0};
};

}  // namespace engine
