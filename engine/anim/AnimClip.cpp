/*
 * Reads animation clips from JSON and works out a track's value at a given time. Load finds and
 * reads the asset, passes the parsed JSON to Parse, and keeps the finished clip in a cache that
 * later loads of the same path share. Parse stops at the first problem and describes it in its
 * error text, so a clip it returns has at least one key in each track and its keys in time order.
 * Sample relies on that order when it looks for the pair of keys around a time. The cache has no
 * lock, so Load and ClearCache belong on one thread.
 */
#include "engine/anim/AnimClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.1415927f;

struct EaseName {
  const char* name;
  AnimEase ease;
};
constexpr EaseName kEaseNames[] = {
    {"linear", AnimEase::Linear},     {"constant", AnimEase::Constant},     {"inQuad", AnimEase::InQuad},
    {"outQuad", AnimEase::OutQuad},   {"inOutQuad", AnimEase::InOutQuad},   {"inCubic", AnimEase::InCubic},
    {"outCubic", AnimEase::OutCubic}, {"inOutCubic", AnimEase::InOutCubic}, {"inSine", AnimEase::InSine},
    {"outSine", AnimEase::OutSine},   {"inOutSine", AnimEase::InOutSine},   {"inBack", AnimEase::InBack},
    {"outBack", AnimEase::OutBack},
};

bool ReadNumber(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  // A number too large for a float, such as 1e39, becomes infinite and is refused here, though out
  // has been overwritten by then.
  return std::isfinite(out);
}

// An optional text field: `fallback` when absent, false when it holds anything but a text.
bool ReadText(const nlohmann::json& object, const char* key, std::string fallback, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end()) {
    out = std::move(fallback);
    return true;
  }
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The accepted shape depends on the property: a position needs a pair, an alpha needs a single
// number, and a scale takes either. A single number fills both components, so 0.5 becomes (0.5,
// 0.5).
bool ReadValue(const nlohmann::json& j, AnimProperty property, Vec2& out) {
  float x = 0, y = 0;
  if (property != AnimProperty::Position && ReadNumber(j, x)) {
    out = {x, x};
    return true;
  }
  if (property != AnimProperty::Alpha && j.is_array() && j.size() == 2 && ReadNumber(j[0], x) &&
      ReadNumber(j[1], y)) {
    out = {x, y};
    return true;
  }
  return false;
}

std::map<std::string, std::shared_ptr<const AnimClip>, std::less<>>& Cache() {
  // The transparent comparator std::less<> lets a string_view be looked up without building a
  // string first.
  static std::map<std::string, std::shared_ptr<const AnimClip>, std::less<>> cache;
  return cache;
}

}  // namespace

// Expects t from 0 to 1 and maps it to the share of the way between two key values. Apart from
// Constant, the curves start at 0 and end at 1, but the Back curves leave that range on the way:
// at 0.5 InBack gives about -0.088 and OutBack about 1.088. A caller must therefore not assume a
// blended value lies between its two keys.
float ApplyAnimEase(AnimEase ease, float t) {
  switch (ease) {
    case AnimEase::Linear:
      return t;
    case AnimEase::Constant:
      return 0;
    case AnimEase::InQuad:
      return t * t;
    case AnimEase::OutQuad:
      return t * (2 - t);
    case AnimEase::InOutQuad:
      // The two halves meet at 0.5, where both formulas give 0.5, so there is no jump.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case AnimEase::InCubic:
      return t * t * t;
    case AnimEase::OutCubic: {
      const float v = t - 1;
      return v * v * v + 1;
    }
    case AnimEase::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float v = 2 * t - 2;
      return 0.5f * v * v * v + 1;
    }
    case AnimEase::InSine:
      return 1 - std::cos(t * kPi / 2);
    case AnimEase::OutSine:
      return std::sin(t * kPi / 2);
    case AnimEase::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case AnimEase::InBack:
      return t * t * (2.70158f * t - 1.70158f);
    case AnimEase::OutBack: {
      const float v = t - 1;
      return v * v * (2.70158f * v + 1.70158f) + 1;
    }
  }
  return t;
}

Vec2 AnimTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimKey& a = keys[i];
    const AnimKey& b = keys[i + 1];
    // A time that falls exactly on a key belongs to the segment ending there. With a Constant ease
    // the earlier value therefore still holds at that instant, and the new one shows just after
    // it.
    if (time > b.time) continue;
    const float span = b.time - a.time;
    // The ease is taken from the earlier key of the pair. The check on span keeps two keys at the
    // same time from causing a division by zero.
    const float t = span > 0 ? ApplyAnimEase(a.ease, (time - a.time) / span) : 1.0f;
    return a.value + (b.value - a.value) * t;
  }
  return keys.back().value;
}

std::shared_ptr<AnimClip> AnimClip::Parse(const nlohmann::json& data, std::string_view name,
                                          std::string& error) {
  auto clip = std::make_shared<AnimClip>();
  clip->name = std::string(name);
  if (!data.is_object()) {
    error = "a clip is a JSON object";
    return nullptr;
  }
  const auto tracks = data.find("tracks");
  // A clip without "tracks" is accepted, so a clip may consist of events alone.
  if (tracks != data.end() && !tracks->is_array()) {
    error = "\"tracks\" is not an array";
    return nullptr;
  }
  float last_key = 0;
  if (tracks != data.end()) {
    for (size_t ti = 0; ti < tracks->size(); ++ti) {
      const nlohmann::json& tj = (*tracks)[ti];
      const std::string where = "track " + std::to_string(ti);
      if (!tj.is_object()) {
        error = where + " is not an object";
        return nullptr;
      }
      AnimTrack track;
      std::string property;
      // An absent path becomes an empty text and is accepted, while an absent property also
      // becomes empty but is then refused as unknown.
      if (!ReadText(tj, "path", "", track.path) || !ReadText(tj, "property", "", property)) {
        error = where + ": \"path\" and \"property\" must be texts";
        return nullptr;
      }
      if (property == "position")
        track.property = AnimProperty::Position;
      else if (property == "scale")
        track.property = AnimProperty::Scale;
      else if (property == "alpha")
        track.property = AnimProperty::Alpha;
      else {
        error = where + ": unknown property '" + property + "' (position, scale or alpha)";
        return nullptr;
      }
      const auto keys = tj.find("keys");
      if (keys == tj.end() || !keys->is_array() || keys->empty()) {
        error = where + ": no keys";
        return nullptr;
      }
      for (size_t ki = 0; ki < keys->size(); ++ki) {
        const nlohmann::json& kj = (*keys)[ki];
        const std::string kwhere = where + " key " + std::to_string(ki);
        AnimKey key;
        // The object test must come first, since value() throws on anything else. An absent "t"
        // turns into a null, which ReadNumber refuses, so missing and malformed times share one
        // message.
        if (!kj.is_object() || !ReadNumber(kj.value("t", nlohmann::json()), key.time) || key.time < 0) {
          error = kwhere + ": \"t\" is not a time in seconds";
          return nullptr;
        }
        if (!ReadValue(kj.value("v", nlohmann::json()), track.property, key.value)) {
          error = kwhere + ": bad \"v\" for " + property;
          return nullptr;
        }
        std::string ease;
        if (!ReadText(kj, "ease", "linear", ease)) {
          error = kwhere + ": \"ease\" is not a text";
          return nullptr;
        }
        const auto found = std::find_if(std::begin(kEaseNames), std::end(kEaseNames),
                                        [&](const EaseName& e) { return ease == e.name; });
        if (found == std::end(kEaseNames)) {
          error = kwhere + ": unknown ease '" + ease + "'";
          return nullptr;
        }
        key.ease = found->ease;
        // Equal times are allowed, which lets two keys at the same moment make a sudden jump in
        // value.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
          error = kwhere + ": keys must come in time order";
          return nullptr;
        }
        track.keys.push_back(key);
      }
      last_key = std::max(last_key, track.keys.back().time);
      clip->tracks.push_back(std::move(track));
    }
  }
  // Without a "length" the clip ends at the latest key of any track: tracks ending at 0.5 and 1.2
  // seconds give 1.2. An explicit length replaces this and may be shorter or longer than the keys.
  clip->length = last_key;
  if (data.contains("length") && (!ReadNumber(data["length"], clip->length) || clip->length < 0)) {
    error = "\"length\" is not a time in seconds";
    return nullptr;
  }
  const auto loop = data.find("loop");
  if (loop != data.end() && !loop->is_boolean()) {
    error = "\"loop\" is not true or false";
    return nullptr;
  }
  clip->loop = loop != data.end() && loop->get<bool>();
  // A loop of zero length would have no period to repeat. One key at time 0 with "loop" set needs
  // an explicit "length" to pass.
  if (clip->loop && clip->length <= 0) {
    error = "a looping clip needs a length above 0";
    return nullptr;
  }
  const auto events = data.find("events");
  if (events != data.end()) {
    if (!events->is_array()) {
      error = "\"events\" is not an array";
      return nullptr;
    }
    for (size_t ei = 0; ei < events->size(); ++ei) {
      const nlohmann::json& ej = (*events)[ei];
      AnimEvent ev;
      // An event without a "t" fires at the end of the clip, which is why events are read after
      // the length is settled.
      ev.time = clip->length;
      if (!ej.is_object() || !ej.contains("call") || !ej["call"].is_string() ||
          ej["call"].get<std::string>().empty()) {
        error = "event " + std::to_string(ei) + ": no \"call\" name";
        return nullptr;
      }
      ev.name = ej["call"].get<std::string>();
      if (ej.contains("t") && (!ReadNumber(ej["t"], ev.time) || ev.time < 0 || ev.time > clip->length)) {
        error = "event " + std::to_string(ei) + ": \"t\" is outside the clip";
        return nullptr;
      }
      clip->events.push_back(std::move(ev));
    }
    // Unlike keys, events may be written in any order. The stable sort keeps those with equal
    // times in the order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }
  return clip;
}

std::shared_ptr<const AnimClip> AnimClip::Load(std::string_view asset_path) {
  auto& cache = Cache();
  // The key is the path as the caller wrote it. Only successful loads are stored, so a clip that
  // failed is tried, and logged, again on the next call.
  if (auto it = cache.find(asset_path); it != cache.end()) return it->second;
  const auto file = Assets::Resolve(asset_path, {".anim.json"});
  if (!file) {
    Log::Errorf("Animation clip not found: {}", asset_path);
    return nullptr;
  }
  const auto text = Files::ReadText(*file);
  if (!text) {
    Log::Errorf("Animation clip unreadable: {}", *file);
    return nullptr;
  }
  std::string parse_error;
  const nlohmann::json data = ParseJson(*text, &parse_error);
  if (data.is_discarded()) {
    Log::Errorf("Animation clip {}: {}", asset_path, parse_error);
    return nullptr;
  }
  std::string error;
  std::shared_ptr<AnimClip> clip = Parse(data, asset_path, error);
  if (!clip) {
    Log::Errorf("Animation clip {}: {}", asset_path, error);
    return nullptr;
  }
  cache.emplace(std::string(asset_path), clip);
  return clip;
}

// Clips still held elsewhere stay alive through their shared pointers. Only later loads read the
// files again, and they return new objects.
void AnimClip::ClearCache() {
  Cache().clear();
}

}  // namespace engine
