/*
 * Builds the whole scene in code, with every node hung from one canvas root. The pictures, labels
 * and button know nothing of each other; ClickCounter and DemoState tie them together through raw
 * pointers, which BuildDemoScene fills in after adding each component. A tap runs from the
 * button's onClick through ClickCounter::OnClick to the preference store, the sound, the sparks
 * and the label. DemoState reads its figures from the same live objects and from the preference
 * store when a script asks, so it keeps no copies that could go stale.
 */
#include "app/demo/DemoScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/demo/Draggable.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/Automation.h"
#include "engine/base/Connection.h"
#include "engine/base/Prefs.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "kit/TweenPosition.h"

namespace demo {
namespace {

struct Sample {
  // Used three ways for each line: as the text's language, as its node name and as the visible
  // code beside it.
  const char* language;
  const char* text;
};

// One line per language column; the baked fonts are cut to cover exactly these.
constexpr Sample kSamples[] = {
    {"KO", "블록을 보드에 맞춰 넣으세요! 힌트 3개, 별 12개 한국어"},
    {"EN", "Fit every block onto the board! 3 hints, 12 stars English"},
    {"ES", "¡Coloca cada bloque en el tablero! Pistas: 3, estrellas: 12 Español"},
    {"RU", "Поместите все блоки на поле! Подсказки: 3, звёзды: 12 Русский"},
    {"ZH", "把每个方块放到棋盘上！提示 3 个，星星 12 颗 中文"},
    {"HI", "हर ब्लॉक को बोर्ड पर रखें! संकेत ३, सितारे १२ हिन्दी"},
    {"DE", "Lege jeden Block aufs Brett! 3 Hinweise, 12 Sterne Größe Deutsch"},
    {"JA", "すべてのブロックを盤面にはめよう！ヒント3個、スター12個 日本語"},
    {"FR", "Placez chaque bloc sur le plateau ! 3 indices, 12 étoiles Français"},
    {"ID", "Pasang setiap balok di papan! 3 petunjuk, 12 bintang Bahasa Indonesia"},
    {"PT", "Encaixe cada bloco no tabuleiro! 3 dicas, 12 estrelas Português"},
};

// A sprite when the atlas has it, else a plain rectangle of the given colour and size.
engine::Image* AddPicture(engine::Node* node, const char* sprite, engine::Color fallback, engine::Vec2 size) {
  // The size argument counts only for the plain rectangle. A sprite found in the atlas takes its
  // native size instead, so a caller that needs a minimum size has to check the returned image, as
  // the button does.
  auto* image = node->AddComponent<engine::Image>();
  if (engine::Atlas::Has(sprite)) {
    image->SetSprite(sprite);
    image->SetNativeSize();
  } else {
    image->color = fallback;
    image->size = size;
  }
  return image;
}

// The position is relative to the parent. Language, style and text are left to the caller, who
// sets them on the returned component.
engine::Text* AddLabel(engine::Node* parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                       int font_size) {
  engine::Node* node = parent->CreateChild(name);
  node->SetLocalPosition(at);
  auto* text = node->AddComponent<engine::Text>();
  text->size = size;
  text->font_size = font_size;
  return text;
}

// Counts clicks of the demo button and plays its sound.
class ClickCounter : public engine::Component {
 public:
  // These pointers are borrowed from the same scene, not owned. The sound and the sparks may be
  // null, but the label must be set before the first tap because OnClick uses it unchecked.
  engine::AudioSource* sound = nullptr;
  engine::Text* label = nullptr;
  engine::ParticleEmitter* sparks = nullptr;
  int clicks = 0;
  engine::Connection click_link;  // the button's taps, for the counter's life
  void OnClick() {
    // This count starts at 0 with each new scene, while the stored one carries on. With 7 saved
    // clicks, two taps in a new scene show 2 on the label and leave 9 in the store.
    ++clicks;
    // Kept across runs, to show the preference store at work.
    engine::Prefs::SetInt("DEMO_CLICKS", engine::Prefs::GetInt("DEMO_CLICKS") + 1);
    if (sound) sound->Play();
    if (sparks) sparks->Play();
    label->SetText(fmt::format("Clicks: <color=#f4fc1f>{}</color>", clicks));
  }
};

// Publishes the demo's figures to scripts while the scene lives.
class DemoState : public engine::Component {
 public:
  // Borrowed pointers. All three must be set before a script reads a state, since the getters
  // follow them without a check.
  ClickCounter* counter = nullptr;
  Draggable* drag = nullptr;
  engine::Node* star = nullptr;

 protected:
  void Awake() override {
    using engine::Automation;
    // The getter captures this and follows the pointer when it is called, not when it is
    // registered. That is why BuildDemoScene can assign the fields after AddComponent.
    states.push_back(
        Automation::RegisterState("demo.clicks", [this] { return std::to_string(counter->clicks); }));
    states.push_back(Automation::RegisterState(
        "demo.saved_clicks", [] { return std::to_string(engine::Prefs::GetInt("DEMO_CLICKS")); }));
    states.push_back(
        Automation::RegisterState("demo.drops", [this] { return std::to_string(drag->drops()); }));
    states.push_back(Automation::RegisterState(
        "demo.star_x", [this] { return fmt::format("{:.0f}", star->localPosition().x); }));
    // Rounded to whole units as "x,y". Before the first drag it reads "-200,-500", the place
    // BuildDemoScene gave the block.
    states.push_back(Automation::RegisterState("demo.block", [this] {
      const engine::Vec2 p = drag->node()->localPosition();
      return fmt::format("{:.0f},{:.0f}", p.x, p.y);
    }));
  }
  // Gives up the registrations with the component, because most of the getters hold this and must
  // not be called after it is gone.
  void OnDestroy() override { states.clear(); }

 private:
  std::vector<engine::Connection> states;
};

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  engine::Node* canvas = engine::Canvas::CreateRoot(scene.root());

  engine::Node* background = canvas->CreateChild("Background");
  auto* back = background->AddComponent<engine::Image>();
  back->size = {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
  // The result is dereferenced without a check, so the literal has to stay a valid hex colour.
  back->color = *engine::ParseHexColor("#1E2A44");
  // The picture fills the whole canvas, so it is kept from counting as a pointer target.
  back->raycast_target = false;

  auto* title = AddLabel(canvas, "Title", {0, 580}, {680, 70}, 44);
  title->font_style = "bold";
  title->language = "EN";
  title->SetText("Hexfit <color=#78FD56FF>engine</color> demo");

  // A row of sprites from the atlas.
  engine::Node* row = canvas->CreateChild("Sprites");
  row->SetLocalPosition({0, 470});
  const char* sprites[] = {"map_tile_cell", "block_tile_01", "block_tile_04",
                           "icon_star",     "icon_hint",     "icon_lock"};
  const engine::Color colours[] = {{0.4f, 0.5f, 0.7f, 1}, {0.9f, 0.4f, 0.3f, 1}, {0.3f, 0.7f, 0.9f, 1},
                                   {1, 0.85f, 0.2f, 1},   {0.6f, 0.9f, 0.4f, 1}, {0.7f, 0.7f, 0.7f, 1}};
  // The names and colours are parallel arrays, so the limit of 6 must match the length of both.
  // The x positions run -275, -165, -55, 55, 165, 275, which centres the row on its parent.
  for (int i = 0; i < 6; ++i) {
    engine::Node* n = row->CreateChild(sprites[i]);
    n->SetLocalPosition({-275.0f + 110.0f * float(i), 0});
    AddPicture(n, sprites[i], colours[i], {80, 80});
  }

  // One line in each language column.
  engine::Node* lines = canvas->CreateChild("Languages");
  // The eleven lines step down by 46 from here, so the last one sits at 330 - 460 = -130 on the
  // canvas, still above the button at -270. Another language moves the end 46 closer to it.
  lines->SetLocalPosition({0, 330});
  float y = 0;
  for (const Sample& s : kSamples) {
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the AddLabel call but not for keeping the pointer.
    auto* code = AddLabel(lines, (std::string("Code") + s.language).c_str(), {-318, y}, {60, 44}, 20);
    code->language = "EN";
    code->font_style = "bold";
    code->color = {1, 0.85f, 0.3f, 1};
    code->SetText(s.language);
    auto* line = AddLabel(lines, s.language, {40, y}, {640, 44}, 19);
    line->language = s.language;
    line->alignment = engine::TextAnchor::MiddleLeft;
    line->SetText(s.text);
    y -= 46;
  }

  // A button that plays a sound and counts its clicks.
  engine::Node* button = canvas->CreateChild("Button");
  button->SetLocalPosition({0, -270});
  auto* face = AddPicture(button, "btn_green", {0.25f, 0.7f, 0.35f, 1}, {300, 96});
  // A btn_green sprite narrower than 200 is widened to 300 and keeps its own height, which leaves
  // room for the 280 wide caption. The plain rectangle is already 300 wide and passes unchanged.
  if (face->size.x < 200) face->size = {300, face->size.y};
  auto* caption = AddLabel(button, "Caption", {0, 4}, {280, 80}, 34);
  caption->language = "EN";
  caption->font_style = "bold";
  caption->SetText("Play sound");
  auto* counter = button->AddComponent<ClickCounter>();
  counter->sound = button->AddComponent<engine::AudioSource>();
  counter->sound->clip = "button";
  counter->label = AddLabel(canvas, "Clicks", {0, -360}, {400, 50}, 28);
  counter->label->language = "EN";
  counter->label->SetText("Clicks: <color=#f4fc1f>0</color>");
  // The connection is stored in the counter it calls, so the link and its target end together.
  counter->click_link =
      button->AddComponent<engine::Button>()->onClick.Connect(counter, &ClickCounter::OnClick);
  // A shower of stars from the button on every click.
  engine::Node* sparks = button->CreateChild("Sparks");
  sparks->SetActive(false);  // configured before it goes live
  counter->sparks = sparks->AddComponent<engine::ParticleEmitter>();
  counter->sparks->sprite = engine::Atlas::Has("icon_star_small") ? "icon_star_small" : "";
  // Activating the node below would otherwise count as a reason to play. The first burst has to
  // wait for OnClick.
  counter->sparks->play_on_enable = false;
  counter->sparks->burst = 16;
  counter->sparks->speed = 420;
  counter->sparks->angle = 90;
  counter->sparks->spread = 140;
  counter->sparks->gravity = {0, -1100};
  counter->sparks->lifetime = 0.7f;
  counter->sparks->start_size = 30;
  counter->sparks->end_size = 12;
  counter->sparks->start_color = {1, 0.95f, 0.6f, 1};
  sparks->SetActive(true);

  // A block to drag about.
  engine::Node* block = canvas->CreateChild("Draggable");
  block->SetLocalPosition({-200, -500});
  // Unlike the background and the star, this image keeps its default raycast_target, since the
  // block has to receive the pointer to be dragged.
  AddPicture(block, "block_tile_03", {0.95f, 0.55f, 0.2f, 1}, {90, 90});
  auto* drag = block->AddComponent<Draggable>();
  auto* hint = AddLabel(block, "Hint", {0, -70}, {200, 40}, 22);
  hint->language = "EN";
  hint->SetText("drag me");

  // A star that swings back and forth for ever.
  engine::Node* star = canvas->CreateChild("Tween");
  // The same point as the tween's m_from, so the star does not jump when the tween starts.
  star->SetLocalPosition({100, -500});
  AddPicture(star, "icon_star", {1, 0.85f, 0.2f, 1}, {70, 70})->raycast_target = false;
  auto* tween = star->AddComponent<TweenPosition>();
  tween->m_from = Vec3(100, -500);
  tween->m_to = Vec3(300, -500);
  tween->m_time = 1.0f;
  tween->m_pingpong = true;
  tween->m_loop = true;
  tween->m_ease_type = TweenPosition::TWEEN_EASE_TYPE::EaseOutCubic;
  tween->Play();  // the node is live already, so it starts here rather than on enable

  auto* state = canvas->AddComponent<DemoState>();
  state->counter = counter;
  state->drag = drag;
  state->star = star;
}

}  // namespace demo
