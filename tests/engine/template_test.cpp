// View templates: building a node tree from its data file, reporting bad ones, binding fields by path.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Binder.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Globals, because the components are created from the template by type name and a test holds no
// pointer to them. SetUp sets both back to 0.
int g_awake = 0, g_enable = 0;

struct HookCounter : engine::Component {
  void Awake() override { ++g_awake; }
  void OnEnable() override { ++g_enable; }
};

// A class that binds its fields to its template's nodes.
struct PopupSample : engine::Component, engine::Bindable {
  // Bind fills these three. A field whose node or component is not found stays null.
  engine::Button* m_btn_ok = nullptr;
  engine::Text* m_text_title = nullptr;
  engine::Node* m_root_body = nullptr;
  // A member rather than a literal, so a test can aim the button at a wrong node without writing
  // another template.
  std::string ok_path = "Buttons/OK";
  // Each Field call looks up a path below this component's node and takes what the pointer type
  // asks for: a component, or the node itself. A failed lookup is logged under the class and field
  // name given here and the chain goes on, so one call reports all failures; Ok is then false.
  bool Bind() override {
    return engine::Binder(node(), "PopupSample")
        .Field(m_btn_ok, "m_btn_ok", ok_path)
        .Field(m_text_title, "m_text_title", "Title")
        .Field(m_root_body, "m_root_body", "Body")
        .Ok();
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    root = "/tmp/hexfit-template-test-" + std::to_string(::getpid());
    engine::Files::MakeDirectories(root + "/Popup");
    // The only root, so ListAll finds just the templates a test has written.
    engine::Assets::SetRoots({root});
    // Tests reuse paths such as Popup/Sample, and a parsed file kept from an earlier test would
    // hide the new one.
    engine::Templates::ClearCache();
    // Types must be registered before a template names them. Only the test's own are added here;
    // Widget, Text, Image and Button are known already.
    engine::ComponentRegistry::RegisterType<HookCounter>("HookCounter");
    engine::ComponentRegistry::RegisterType<PopupSample>("PopupSample");
    engine::SceneManager::Register("T", [](engine::Scene&) {});
    engine::SceneManager::Load("T");
    canvas = engine::Canvas::CreateRoot(engine::SceneManager::Active()->root());
    // Reset last, so that the counts and the log hold only what the test itself causes.
    g_awake = g_enable = 0;
    engine::Log::ClearHistory();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    engine::Templates::ClearCache();
    std::system(("rm -rf " + root).c_str());
  }
  // The path is the same key that Instantiate takes, without root or suffix: "Popup/Sample"
  // becomes Popup/Sample.view.json below the root.
  void Write(const std::string& path, const std::string& json) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(root + "/" + path + ".view.json", json));
  }

  std::string root;
  engine::Node* canvas = nullptr;
};

// Title, Body and Buttons/OK are the paths PopupSample binds, so renaming a node here breaks the
// binding tests. One HookCounter sits on the active root and one below the inactive Body, which
// lets a test tell the two apart by count.
const char* kPopup = R"({
  "name": "PopupSample", "position": [0, 40],
  "components": [{"type": "Widget", "size": [600, 400]}, {"type": "PopupSample"}, {"type": "HookCounter"}],
  "children": [
    {"name": "Title", "position": [0, 150],
     "components": [{"type": "Text", "text": "Hello", "font_size": 40, "color": "#78FD56FF", "alignment": "UpperLeft"}]},
    {"name": "Body", "active": false, "scale": 0.5, "children": [
      {"name": "Deep", "components": [{"type": "HookCounter"}]}]},
    {"name": "Buttons", "children": [
      {"name": "OK", "position": [0, -150],
       "components": [{"type": "Image", "sprite": "btn_green", "size": [200, 80]}, {"type": "Button"}]}]}
  ]})";

TEST_F(TemplateTest, InstantiateBuildsTheTreeAndHooksFireOnceWhenAttached) {
  Write("Popup/Sample", kPopup);
  engine::Node* popup = engine::Templates::Instantiate("Popup/Sample", canvas);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "PopupSample");
  EXPECT_EQ(popup->parent(), canvas);
  EXPECT_EQ(popup->localPosition(), (engine::Vec2{0, 40}));
  EXPECT_EQ(g_awake, 1);  // the inactive Body's component sleeps
  EXPECT_EQ(g_enable, 1);

  const auto* title = popup->Find("Title")->GetComponent<engine::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->font_size, 40);
  EXPECT_EQ(title->alignment, engine::TextAnchor::UpperLeft);
  // The green byte of #78FD56FF is FD, 253 of 255.
  EXPECT_FLOAT_EQ(title->color.g, 253.0f / 255.0f);
  EXPECT_FALSE(popup->Find("Body")->IsActiveSelf());
  // A single number for the scale applies to both axes.
  EXPECT_EQ(popup->Find("Body")->localScale(), (engine::Vec2{0.5f, 0.5f}));
  engine::Node* ok_node = popup->Find("Buttons/OK");
  ASSERT_NE(ok_node, nullptr);
  const auto* ok = ok_node->GetComponent<engine::Image>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->sprite(), "btn_green");
  EXPECT_EQ(ok->size, (engine::Vec2{200, 80}));
  auto* sample = popup->GetComponent<PopupSample>();
  ASSERT_NE(sample, nullptr);
  EXPECT_TRUE(sample->Bind());

  // Body becomes active for the first time, so Deep's HookCounter wakes and the count goes from 1
  // to 2.
  popup->Find("Body")->SetActive(true);
  EXPECT_EQ(g_awake, 2);
  // A second instance is independent of the first (the parsed file is cached, the nodes are not).
  engine::Node* again = engine::Templates::Instantiate("Popup/Sample", canvas);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, popup);
  EXPECT_EQ(canvas->ChildCount(), 2);
}

TEST_F(TemplateTest, MissingMalformedAndWrongTemplatesAreReported) {
  EXPECT_EQ(engine::Templates::Instantiate("Popup/Nothing", canvas), nullptr);
  EXPECT_TRUE(engine::Log::Seen("Template not found: Popup/Nothing"));

  // The JSON breaks off after the first member, so parsing fails.
  Write("Popup/Broken", "{\"name\": \"Broken\", ");
  EXPECT_EQ(engine::Templates::Instantiate("Popup/Broken", canvas), nullptr);
  EXPECT_TRUE(engine::Log::Seen("Template Popup/Broken:"));
  // Neither failure may leave a half-built node under the canvas.
  EXPECT_EQ(canvas->ChildCount(), 0);

  // Bad parts are named with the node's path; the rest is still built.
  Write("Popup/Odd", R"({"name": "Odd", "children": [
      {"name": "A", "components": [{"type": "NoSuchThing"}]},
      {"name": "B", "components": [{"type": "Image", "colour": "#fff"}]},
      {"name": "C", "components": [{"type": "Text", "font_size": "big"}]}]})");
  engine::Node* odd = engine::Templates::Instantiate("Popup/Odd", canvas);
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(engine::Log::Seen("Template Popup/Odd: node 'Odd/A': unknown component 'NoSuchThing'"));
  EXPECT_TRUE(engine::Log::Seen("node 'Odd/B': Image: unknown property 'colour'"));
  EXPECT_TRUE(engine::Log::Seen("node 'Odd/C': Text: property 'font_size' must be a number"));
  EXPECT_NE(odd->Find("C"), nullptr);
}

TEST_F(TemplateTest, TemplatesNestAndTheOuterOneOverrides) {
  Write("Popup/CloseButton", R"({"name": "Close", "position": [250, 150],
      "components": [{"type": "Image", "sprite": "btn_close", "size": [60, 60]}, {"type": "Button"}]})");
  // The first child takes everything from the nested template, even its name. The second replaces
  // name, position and active state, keeps the rest and adds a child of its own.
  Write("Popup/WithClose", R"({"name": "WithClose", "children": [
      {"template": "Popup/CloseButton"},
      {"name": "Other", "template": "Popup/CloseButton", "position": [0, 0], "active": false,
       "children": [{"name": "Badge"}]}]})");
  Write("Popup/Loop", R"({"name": "Loop", "children": [{"template": "Popup/Loop"}]})");
  engine::Node* popup = engine::Templates::Instantiate("Popup/WithClose", canvas);
  ASSERT_NE(popup, nullptr);
  engine::Node* close = popup->Find("Close");
  engine::Node* other = popup->Find("Other");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(close->localPosition(), (engine::Vec2{250, 150}));
  EXPECT_NE(close->GetComponent<engine::Button>(), nullptr);
  EXPECT_EQ(other->localPosition(), (engine::Vec2{0, 0}));
  EXPECT_FALSE(other->IsActiveSelf());
  EXPECT_NE(other->Find("Badge"), nullptr);

  // A template that contains itself stops with an error instead of recursing for ever.
  EXPECT_NE(engine::Templates::Instantiate("Popup/Loop", canvas), nullptr);
  EXPECT_TRUE(engine::Log::Seen("templates nest too deep"));
}

TEST_F(TemplateTest, BinderReportsEveryFieldItCouldNotBind) {
  Write("Popup/Sample", kPopup);
  engine::Node* popup = engine::Templates::Instantiate("Popup/Sample", canvas);
  ASSERT_NE(popup, nullptr);
  auto* sample = popup->GetComponent<PopupSample>();
  ASSERT_NE(sample, nullptr);
  // Breaks two of the three bindings, so both messages must come from a single Bind call.
  sample->ok_path = "Buttons/Cancel";
  // Detach hands over ownership of the node, and reset destroys it at once.
  popup->Find("Title")->Detach().reset();
  EXPECT_FALSE(sample->Bind());
  EXPECT_TRUE(engine::Log::Seen("Bind PopupSample.m_btn_ok: no node 'Buttons/Cancel'"));
  EXPECT_TRUE(engine::Log::Seen("Bind PopupSample.m_text_title: no node 'Title'"));
  EXPECT_EQ(sample->m_btn_ok, nullptr);
  EXPECT_NE(sample->m_root_body, nullptr);  // the good field still binds

  // A node that exists but lacks the component is told apart.
  sample->ok_path = "Body";
  EXPECT_FALSE(sample->Bind());
  EXPECT_TRUE(engine::Log::Seen("Bind PopupSample.m_btn_ok: no Button on 'Body'"));
}

TEST_F(TemplateTest, CheckAllFindsEveryTemplateAndItsBindingProblems) {
  Write("Popup/Sample", kPopup);
  // PopupSample without any child nodes, so none of its paths can be found.
  Write("Popup/Unbound", R"({"components": [{"type": "PopupSample"}]})");
  Write("Popup/Foreign", R"({"components": [{"type": "SomeGameClass"}]})");
  // Sorted by path, not in the order of writing, and given as template keys without root or
  // suffix.
  EXPECT_EQ(engine::Templates::ListAll(),
            (std::vector<std::string>{"Popup/Foreign", "Popup/Sample", "Popup/Unbound"}));
  std::vector<std::string> unregistered;
  const auto problems = engine::Templates::CheckAll(&unregistered);
  // A type this program does not register is listed, not counted against the file.
  ASSERT_EQ(unregistered.size(), 1u);
  EXPECT_NE(unregistered[0].find("Popup/Foreign"), std::string::npos);
  ASSERT_FALSE(problems.empty());
  // The good template and the one with only an unregistered type must not appear among the
  // problems.
  for (const auto& p : problems) {
    EXPECT_EQ(p.find("Popup/Sample"), std::string::npos) << p;
    EXPECT_EQ(p.find("Popup/Foreign"), std::string::npos) << p;
  }
  // The list may hold other messages about the same template, so one match anywhere is enough.
  bool saw_unbound = false;
  for (const auto& p : problems)
    saw_unbound |= p.find("Template Popup/Unbound: PopupSample did not bind") != std::string::npos;
  EXPECT_TRUE(saw_unbound);
}

}  // namespace
