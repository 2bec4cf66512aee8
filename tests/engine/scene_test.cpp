/*
 * Drives the scene tree and checks it from two sides: the order in which component hooks run, and
 * the shape and coordinates of the nodes. Small components append letters to one shared string as
 * their hooks are called, so a whole sequence is compared as a single word. The fixture loads a
 * scene with an empty builder before a test and shuts the manager down after it, so tests build
 * their own nodes under the active root. Misuse of the tree is judged by the log and by the
 * parents staying as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSingleton.h"

namespace {

// Global, so it outlives a test and has to be cleared before a new sequence is compared.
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
// Writes lower-case letters where the parent's part writes capitals. The flag follows the
// constructor and destructor, so the parent can learn whether the child still exists without
// touching a pointer to it. One flag serves one live instance at a time.
struct ChildPart : engine::Component {
  ChildPart() { g_child_alive = true; }
  ~ChildPart() override { g_child_alive = false; }
  void OnDisable() override { g_trace += "d"; }
  void OnDestroy() override { g_trace += "x"; }
};
// A child freed too early shows up as readable text in the trace, not as a read of freed memory.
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
  // Asked for afresh on each call, because loading a scene replaces the active one and its root.
  engine::Node* Root() { return engine::SceneManager::Active()->root(); }
};

TEST_F(SceneTest, HooksRunInOrderAndDetachedTreesSleep) {
  auto detached = std::make_unique<engine::Node>("Popup");
  detached->AddComponent<Probe>();
  EXPECT_EQ(g_trace, "");  // not live yet
  // The tree takes ownership and the unique_ptr is left empty, so the node is reached through the
  // returned pointer from here on.
  engine::Node* popup = Root()->AddChild(std::move(detached));
  EXPECT_EQ(g_trace, "AE");
  engine::SceneManager::Frame(1 / 60.f);
  engine::SceneManager::Frame(1 / 60.f);
  // The first frame adds S and U, the second only U: Start runs once, just before the first
  // Update.
  EXPECT_EQ(g_trace, "AESUU");
  popup->SetActive(false);
  // A frame while the node is hidden must add no U. Showing it again adds E alone, as Awake and
  // Start are not repeated.
  engine::SceneManager::Frame(1 / 60.f);
  popup->SetActive(true);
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
    // Gives each case a live scene, also after the one that shut the manager down. The name is
    // still registered then.
    engine::SceneManager::Load("Test");
    engine::Node* parent = Root()->CreateChild("Screen");
    parent->AddComponent<ParentPart>();
    parent->CreateChild("Button")->AddComponent<ChildPart>();
    // Drops the previous case's letters; otherwise the second case would compare "DdXxDdXx".
    g_trace.clear();
    c.end(parent);
    EXPECT_EQ(g_trace, c.trace);
    // The trace proves the hooks ran; this proves the child was really freed.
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
  // The parent's scale applies before its offset: 10 + 2 * 5 = 20 and 0 + 2 * 5 = 10. The way back
  // is (20 - 10) / 2 - 5 = 0.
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
  // Asks without creating an instance. The pointer taken above is dead by now and must not be
  // used.
  EXPECT_FALSE(Solo::HasInstance());
}

// A caller's mistake with the tree is logged with the nodes' names and changes nothing.
TEST_F(SceneTest, TreeMistakesAreLoggedByNameAndChangeNothing) {
  engine::Node* box = Root()->CreateChild("Box");
  engine::Node* lid = box->CreateChild("Lid");
  engine::Node* other = Root()->CreateChild("Other");
  // Lives on the stack, so a tree that accepted it as a child would later free memory it does not
  // own.
  engine::Node loose("Loose");  // a root its creator owns
  const struct {
    const char* what;
    void (*mistake)(engine::Node* box, engine::Node* lid, engine::Node* other, engine::Node* loose);
    const char* logged;
  } cases[] = {
      {"no parent", [](auto* box_node, auto*, auto*, auto*) { box_node->SetParent(nullptr); },
       "Node: 'Box' cannot be put under no parent"},
      {"itself", [](auto* box_node, auto*, auto*, auto*) { box_node->SetParent(box_node); },
       "Node: 'Box' cannot be put under 'Box', which is inside it"},
      {"its own child", [](auto* box_node, auto* lid_node, auto*, auto*) { box_node->SetParent(lid_node); },
       "Node: 'Box' cannot be put under 'Box/Lid', which is inside it"},
      {"a root moved", [](auto*, auto*, auto* other_node, auto* root) { root->SetParent(other_node); },
       "Node: 'Loose' is a root, owned by its scene or its creator; it cannot be put under 'Other'"},
      {"a root destroyed", [](auto*, auto*, auto*, auto* root) { root->Destroy(); },
       "Node: 'Loose' is a root; its scene or its creator frees it"},
      {"no child", [](auto* box_node, auto*, auto*, auto*) { box_node->AddChild(nullptr); },
       "Node: no node given to add under 'Box'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps a message from an earlier case from satisfying this one.
    engine::Log::ClearHistory();
    c.mistake(box, lid, other, &loose);
    EXPECT_TRUE(engine::Log::Seen(c.logged));
    // The cases share these nodes, so the shape is checked after each mistake, before the next one
    // relies on it.
    EXPECT_EQ(box->parent(), Root());
    EXPECT_EQ(lid->parent(), box);
    EXPECT_EQ(box->ChildCount(), 1);
    EXPECT_EQ(loose.parent(), nullptr);
  }
  engine::Log::ClearHistory();
  lid->SetParent(box);  // already there: nothing to say
  EXPECT_FALSE(engine::Log::Seen("Node:"));
}

// Points map back and forth through a tree deeper than any fixed bound.
TEST_F(SceneTest, WorldToLocalUndoesEveryLevelOfADeepTree) {
  engine::Node* n = Root();
  for (int i = 0; i < 100; ++i) {
    n = n->CreateChild("Level");
    n->SetLocalPosition({1, 0});
    // The scales alternate between 0.5 and 2, so their product returns to 1 after each pair and
    // the numbers stay small. A pair moves x by 1 + 0.5, so 50 pairs give 75 and the local point
    // (3, 4) lands at (78, 4).
    n->SetLocalScale({i % 2 ? 2.0f : 0.5f, 1});
  }
  const engine::Vec2 local{3, 4};
  const engine::Vec2 world = n->LocalToWorld(local);
  const engine::Vec2 back = n->WorldToLocal(world);
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);
}

}  // namespace
