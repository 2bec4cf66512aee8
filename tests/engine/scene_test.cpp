/*
 * Checks the life of nodes and components: the order of their hooks, how a tree is torn down, how
 * transforms and paths combine, and how long a scene singleton lasts. Small components append a
 * letter to one global string from each hook they watch, and the tests compare that string with
 * the expected order. The fixture empties the string and loads a bare scene before each test, then
 * shuts the scene manager down. Frames run only when a test asks for one, so what a hook does at
 * once can be told from what waits for the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneSingleton.h"

namespace {

std::string g_trace;

struct Probe : engine::Component {
  void Awake() override { g_trace += "A"; }
  void OnEnable() override { g_trace += "E"; }
  void Start() override { g_trace += "S"; }
  void Update(float) override { g_trace += "U"; }
  void OnDisable() override { g_trace += "D"; }
};

struct Solo : SceneSingleton<Solo> {};

// A parent part that still talks to its child's part when it stops, as a screen unhooking its buttons does.
bool g_child_alive = false;
// The flag follows the object's constructor and destructor rather than a hook, so it tells whether
// the part still exists in memory. One flag serves all instances, so only one may be alive at a
// time.
struct ChildPart : engine::Component {
  ChildPart() { g_child_alive = true; }
  ~ChildPart() override { g_child_alive = false; }
  void OnDisable() override { g_trace += "d"; }
  void OnDestroy() override { g_trace += "x"; }
};
// If the child has already been freed when a hook runs, the trace gets extra text and no longer
// matches the expected one.
struct ParentPart : engine::Component {
  void OnDisable() override { g_trace += g_child_alive ? "D" : "D(child gone)"; }
  void OnDestroy() override { g_trace += g_child_alive ? "X" : "X(child gone)"; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    engine::SceneManager::Register("Test", [](engine::Scene&) {});
    engine::SceneManager::Load("Test");
  }
  void TearDown() override { engine::SceneManager::Shutdown(); }
  // Looked up anew on each call, because loading a scene replaces the root.
  engine::Node* Root() { return engine::SceneManager::Active()->root(); }
};

TEST_F(SceneTest, HooksRunInOrderAndDetachedTreesSleep) {
  auto detached = std::make_unique<engine::Node>("Popup");
  detached->AddComponent<Probe>();
  EXPECT_EQ(g_trace, "");  // not live yet
  engine::Node* popup = Root()->AddChild(std::move(detached));
  EXPECT_EQ(g_trace, "AE");
  engine::SceneManager::Frame(1 / 60.f);
  engine::SceneManager::Frame(1 / 60.f);
  // Start waits for the first frame and runs once, ahead of that frame's Update.
  EXPECT_EQ(g_trace, "AESUU");
  popup->SetActive(false);
  engine::SceneManager::Frame(1 / 60.f);
  popup->SetActive(true);
  // The frame run while hidden adds nothing, and showing the node again enables it without a
  // second Awake.
  EXPECT_EQ(g_trace, "AESUUDE");
}

TEST_F(SceneTest, TeardownTellsTheWholeTreeBeforeFreeingAny) {
  struct Case {
    const char* how;
    void (*end)(engine::Node* parent);
    const char* trace;
  };
  const Case cases[] = {
      // A scene change frees a live tree: every part is disabled, then told it goes, children still there.
      {"scene change", [](engine::Node*) { engine::SceneManager::Load("Test"); }, "DdXx"},
      {"shutdown", [](engine::Node*) { engine::SceneManager::Shutdown(); }, "DdXx"},
      // Destroy detaches first (the disables run then), and the free at the frame's end only says goodbye.
      {"destroy",
       [](engine::Node* p) {
         p->Destroy();
         engine::SceneManager::Frame(1 / 60.f);
       },
       "DdXx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Loaded in every round, since the shutdown case leaves no scene behind.
    engine::SceneManager::Load("Test");
    engine::Node* parent = Root()->CreateChild("Screen");
    parent->AddComponent<ParentPart>();
    parent->CreateChild("Button")->AddComponent<ChildPart>();
    g_trace.clear();
    c.end(parent);
    EXPECT_EQ(g_trace, c.trace);
    EXPECT_FALSE(g_child_alive);
  }
}

TEST_F(SceneTest, PathsTransformsAndSiblings) {
  engine::Node* canvas = Root()->CreateChild("Canvas");
  canvas->SetLocalScale(2.0f);
  canvas->SetLocalPosition({10, 0});
  engine::Node* tut = canvas->CreateChild("Tutorial");
  tut->SetLocalPosition({5, 5});
  EXPECT_EQ(Root()->Find("Canvas/Tutorial"), tut);
  EXPECT_EQ(tut->Path(), "Canvas/Tutorial");
  // The parent's scale applies before its offset: 10 + 2 * 5 = 20 across and 0 + 2 * 5 = 10 up.
  EXPECT_EQ(tut->WorldPosition(), engine::Vec2(20, 10));
  EXPECT_EQ(tut->WorldToLocal({20, 10}), engine::Vec2(0, 0));
  engine::Node* other = canvas->CreateChild("Other");
  other->SetAsFirstSibling();
  EXPECT_EQ(canvas->Child(0), other);
  EXPECT_EQ(tut->GetSiblingIndex(), 1);
}

TEST_F(SceneTest, SceneSingletonIsFoundOrCreatedOnce) {
  Solo* a = Solo::Instance();
  EXPECT_EQ(a->node()->name(), "Solo");
  EXPECT_EQ(Solo::Instance(), a);
  engine::SceneManager::Load("Test");  // a scene change frees it
  // HasInstance only looks. Instance would create a new one here and hide that the old one is
  // gone.
  EXPECT_FALSE(Solo::HasInstance());
}

}  // namespace
