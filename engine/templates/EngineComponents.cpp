// The engine's own components as templates name them.
#include "engine/audio/AudioSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollViewTemplates.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using nlohmann::json;
// Expands to three elements inside an OnlyKeys list and must stay in step with the reads in
// ApplyWidget: a key that is read but not listed here is rejected before the read is reached.
#define HEXFIT_WIDGET_KEYS "size", "pivot", "raycast"

// Reads only the shared widget keys and does not look for unexpected ones, so each caller runs
// OnlyKeys first with its own full list. Reading stops at the first bad value; fields read before
// it keep their new values.
bool ApplyWidget(Widget& w, const json& p, std::string& e) {
  return props::Read(p, "size", w.size, e) && props::Read(p, "pivot", w.pivot, e) &&
         props::Read(p, "raycast", w.raycast_target, e);
}

bool ApplyImage(Image& img, const json& p, std::string& e) {
  if (!props::OnlyKeys(p,
                       {HEXFIT_WIDGET_KEYS, "sprite", "color", "native_size", "image_type", "fill_method",
                        "fill_amount", "fill_from_end", "touch_through"},
                       e))
    return false;
  // Enum names and values that go through setters are read into locals first, so they take effect
  // only after every property has the right type. Empty means the key was absent.
  std::string sprite, image_type, fill_method;
  bool native = false, through = false;
  if (!ApplyWidget(img, p, e) || !props::Read(p, "sprite", sprite, e) ||
      !props::Read(p, "color", img.color, e) || !props::Read(p, "native_size", native, e) ||
      !props::Read(p, "image_type", image_type, e) || !props::Read(p, "fill_method", fill_method, e) ||
      !props::Read(p, "fill_amount", img.fill_amount, e) ||
      !props::Read(p, "fill_from_end", img.fill_from_end, e) || !props::Read(p, "touch_through", through, e))
    return false;
  img.SetSprite(sprite);
  // Only true acts here, because ApplyWidget has already stored "raycast" in the same flag. With
  // "raycast": true and "touch_through": true the image ends up letting touches through; false
  // leaves "raycast" as read.
  if (through) img.SetTouchThrough(true);
  if (image_type == "sliced")
    img.type = ImageType::Sliced;
  else if (image_type == "filled")
    img.type = ImageType::Filled;
  else if (!image_type.empty() && image_type != "simple")
    return (e = "image_type must be simple, sliced or filled"), false;
  // Checked whatever the image type is, so a misspelt fill_method is an error even on a simple
  // image. An absent key or "horizontal" leaves the field as it was.
  if (fill_method == "vertical")
    img.fill_method = FillMethod::Vertical;
  else if (!fill_method.empty() && fill_method != "horizontal")
    return (e = "fill_method must be horizontal or vertical"), false;
  // Must follow SetSprite, since the size comes from the resolved sprite. It replaces any "size"
  // read above; when the sprite is unnamed or not found, that size stays.
  if (native) img.SetNativeSize();
  return true;
}

// The position in the list is cast straight to the enum, so the names must keep the order of
// TextAnchor: "MiddleCenter" is at index 4 and becomes TextAnchor(4). The match is exact,
// including case, and `out` is untouched when nothing matches.
bool ParseAnchor(const std::string& name, TextAnchor& out) {
  static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == names[i]) {
      out = TextAnchor(i);
      return true;
    }
  return false;
}

bool ApplyText(Text& t, const json& p, std::string& e) {
  if (!props::OnlyKeys(p,
                       {HEXFIT_WIDGET_KEYS, "text", "key", "font_size", "style", "color", "alignment", "wrap",
                        "line_spacing", "language", "min_size"},
                       e))
    return false;
  std::string text, alignment;
  if (!ApplyWidget(t, p, e) || !props::Read(p, "text", text, e) || !props::Read(p, "key", t.key, e) ||
      !props::Read(p, "font_size", t.font_size, e) || !props::Read(p, "style", t.font_style, e) ||
      !props::Read(p, "color", t.color, e) || !props::Read(p, "alignment", alignment, e) ||
      !props::Read(p, "wrap", t.wrap, e) || !props::Read(p, "line_spacing", t.line_spacing, e) ||
      !props::Read(p, "language", t.language, e) || !props::Read(p, "min_size", t.min_size, e))
    return false;
  // Tested after both sizes are read, so it also covers a template that gives only one of them and
  // leaves the other at its default. A font_size of 24 accepts a min_size from 0 to 24 and rejects
  // 30.
  if (t.min_size < 0 || t.min_size > t.font_size)
    return (e = "min_size must lie between 0 and font_size"), false;
  if (!alignment.empty() && !ParseAnchor(alignment, t.alignment))
    return (e = "alignment must be one of UpperLeft ... LowerRight"), false;
  if (t.font_style != "regular" && t.font_style != "bold")
    return (e = "style must be regular or bold"), false;
  // A non-empty key wins over "text", which is then ignored. The translation is looked up once,
  // while the properties are applied. With neither given, the text is set to the empty string.
  t.SetText(!t.key.empty() ? Text::Translate(t.key) : text);
  return true;
}

}  // namespace

void ComponentRegistry::RegisterEngineComponents() {
  // "Widget" stands for the whole set because it is registered first. Anything else that
  // registered that name earlier would make this call skip all the engine components.
  if (IsRegistered("Widget")) return;
  RegisterType<Widget>("Widget", [](Widget& w, const json& p, std::string& e) {
    return props::OnlyKeys(p, {HEXFIT_WIDGET_KEYS}, e) && ApplyWidget(w, p, e);
  });
  RegisterType<Image>("Image", ApplyImage);
  RegisterType<Text>("Text", ApplyText);
  RegisterType<Button>("Button", [](Button& b, const json& p, std::string& e) {
    bool interactable = true;
    if (!props::OnlyKeys(p, {"interactable", "pressed_tint", "disabled_tint"}, e) ||
        !props::Read(p, "interactable", interactable, e) ||
        !props::Read(p, "pressed_tint", b.pressed_tint, e) ||
        !props::Read(p, "disabled_tint", b.disabled_tint, e))
      return false;
    // The flag is private to Button and has to go through its setter, which runs once the tints
    // are in place. Without the key it is called with true.
    b.SetInteractable(interactable);
    return true;
  });
  RegisterType<Toggle>("Toggle", [](Toggle& t, const json& p, std::string& e) {
    bool on = false;
    if (!props::OnlyKeys(p, {"is_on", "graphic", "interactable"}, e) || !props::Read(p, "is_on", on, e) ||
        !props::Read(p, "graphic", t.graphic_path, e) || !props::Read(p, "interactable", t.interactable, e))
      return false;
    // The state is set last, when the graphic path and the interactable flag have already been
    // read.
    t.SetIsOn(on, false);
    return true;
  });
  // Mask reads no properties but still passes an apply function: with a null one, Create would
  // skip the check and a stray key would go unreported. Canvas below does the same.
  RegisterType<Mask>("Mask", [](Mask&, const json& p, std::string& e) { return props::OnlyKeys(p, {}, e); });
  RegisterType<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& p, std::string& e) {
    return props::OnlyKeys(p, {"alpha", "blocks_raycasts", "interactable"}, e) &&
           props::Read(p, "alpha", g.alpha, e) && props::Read(p, "blocks_raycasts", g.blocks_raycasts, e) &&
           props::Read(p, "interactable", g.interactable, e);
  });
  RegisterType<Canvas>("Canvas",
                       [](Canvas&, const json& p, std::string& e) { return props::OnlyKeys(p, {}, e); });
  RegisterType<AudioSource>("AudioSource", [](AudioSource& a, const json& p, std::string& e) {
    float volume = 1;
    bool mute = false;
    if (!props::OnlyKeys(p, {"clip", "loop", "mute", "volume", "play_on_awake"}, e) ||
        !props::Read(p, "clip", a.clip, e) || !props::Read(p, "loop", a.loop, e) ||
        !props::Read(p, "mute", mute, e) || !props::Read(p, "volume", volume, e) ||
        !props::Read(p, "play_on_awake", a.play_on_awake, e))
      return false;
    // Both setters run even when their keys are absent, with the defaults above: not muted, volume
    // 1.
    a.SetMute(mute);
    a.SetVolume(volume);
    return true;
  });
  // Every value goes directly into a field of the emitter, so no setter step follows. The chain
  // stops at the first bad property, which is the one reported, and the fields after it keep their
  // defaults.
  RegisterType<ParticleEmitter>("ParticleEmitter", [](ParticleEmitter& pe, const json& p, std::string& e) {
    return props::OnlyKeys(
               p,
               {HEXFIT_WIDGET_KEYS, "sprite", "burst", "rate", "duration", "loop", "play_on_enable",
                "max_particles", "lifetime", "lifetime_jitter", "speed", "speed_jitter", "angle", "spread",
                "gravity", "start_size", "end_size", "start_color", "end_color"},
               e) &&
           ApplyWidget(pe, p, e) && props::Read(p, "sprite", pe.sprite, e) &&
           props::Read(p, "burst", pe.burst, e) && props::Read(p, "rate", pe.rate, e) &&
           props::Read(p, "duration", pe.duration, e) && props::Read(p, "loop", pe.loop, e) &&
           props::Read(p, "play_on_enable", pe.play_on_enable, e) &&
           props::Read(p, "max_particles", pe.max_particles, e) &&
           props::Read(p, "lifetime", pe.lifetime, e) &&
           props::Read(p, "lifetime_jitter", pe.lifetime_jitter, e) && props::Read(p, "speed", pe.speed, e) &&
           props::Read(p, "speed_jitter", pe.speed_jitter, e) && props::Read(p, "angle", pe.angle, e) &&
           props::Read(p, "spread", pe.spread, e) && props::Read(p, "gravity", pe.gravity, e) &&
           props::Read(p, "start_size", pe.start_size, e) && props::Read(p, "end_size", pe.end_size, e) &&
           props::Read(p, "start_color", pe.start_color, e) && props::Read(p, "end_color", pe.end_color, e);
  });
  // Scroll views, layout groups, layout elements and animators.
  RegisterScrollAndLayoutComponents();
}

}  // namespace engine
