#pragma once
// An animation clip is data: keyframed tracks of a node's local position, local scale or alpha over time,
// and named events at given times (a popup's open clip calls "OnCompleteOpenAnimation" at its end). Clips
// live in assets as "<root>/<path>.anim.json", e.g. "Anim/PopupOpen":
//
//   {"length": 0.3, "loop": false,
//    "tracks": [{"path": "", "property": "scale",
//                "keys": [{"t": 0, "v": [0.6, 0.6], "ease": "outBack"}, {"t": 0.3, "v": [1, 1]}]},
//               {"path": "Dim", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": 0.8}]}],
//    "events": [{"call": "OnCompleteOpenAnimation"}]}
//
// "path" is a node below the animator's node ("" = that node). "v" is [x, y] for position and scale (a
// single number for scale means both axes) and a number for alpha. "ease" shapes the way from this key to
// the next: linear (default), constant, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine,
// outSine, inOutSine, inBack, outBack. "length" defaults to the last key's time; an event's "t" defaults to
// the length.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

enum class AnimEase {
  Linear,
  Constant,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack
};
enum class AnimProperty { Position, Scale, Alpha };

struct AnimKey {
  float time = 0;
  Vec2 value;  // alpha uses x
  AnimEase ease = AnimEase::Linear;
};

struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;  // ascending time
  Vec2 Sample(float time) const;
};

struct AnimEvent {
  float time = 0;
  std::string name;
};

struct AnimClip {
  std::string name;  // the asset path it came from
  float length = 0;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // ascending time

  // Parses a clip; nullptr and `error` set when the data is malformed.
  static std::shared_ptr<AnimClip> Parse(const nlohmann::json& data, std::string_view name,
                                         std::string& error);
  // Loads (once, then from a cache) the clip at an asset path; a missing or malformed clip is logged and
  // gives nullptr.
  static std::shared_ptr<const AnimClip> Load(std::string_view asset_path);
  static void ClearCache();
};

float ApplyAnimEase(AnimEase ease, float t);

}  // namespace engine
