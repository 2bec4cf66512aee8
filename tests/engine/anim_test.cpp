/*
 * Clips are played against a small node tree one frame at a time, and the values, events and
 * callbacks that result are compared. The fixture writes its clips and a controller to a temporary
 * asset folder, then loads an empty scene holding a popup with two children. A test puts an
 * Animator on the popup, fires triggers by name and moves the clock in quarter seconds, reading
 * the nodes after each step. Other tests feed in malformed clips and run the asset check, once
 * over the fixture's folder and once over the game's own assets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimCheck.h"
#include "engine/anim/Animator.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// A quarter second is exact in binary, so two steps land exactly on the 0.5 s clip ends and most
// values can be compared without a tolerance.
constexpr float kQuarter = 0.25f;

// Assets written to a fresh folder for each test.
class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Frame numbers start over for each test, which lets a test name the exact frame an event
    // arrived on.
    engine::Time::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Log::ClearHistory();
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/hexfit_anim_XXXXXX";
    root = mkdtemp(pattern);
    // The asset roots are shared by the whole process; TearDown puts these back for the tests that
    // follow.
    saved_roots = engine::Assets::Roots();
    engine::Assets::SetRoots({root});
    engine::AnimClip::ClearCache();
    // The scale keys use both accepted forms, a single number for both axes and a pair. Neither
    // the clip's length nor the event's time is given: the clip then ends at its last key, 0.5 s,
    // and the event fires there.
    Write("Anim/PopupOpen.anim.json", R"({
      "tracks": [
        {"path": "", "property": "scale", "keys": [{"t": 0, "v": 0.5}, {"t": 0.5, "v": [1, 1]}]},
        {"path": "Dim", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 0.8}]}],
      "events": [{"call": "OnCompleteOpenAnimation"}]})");
    Write("Anim/PopupClose.anim.json", R"({
      "tracks": [{"path": "", "property": "scale",
                  "keys": [{"t": 0, "v": [1, 1], "ease": "inQuad"}, {"t": 0.5, "v": [0, 0]}]}],
      "events": [{"t": 0.5, "call": "OnCompleteCloseAnimation"}]})");
    // The first and last keys are equal, so the loop joins without a jump. At quarter steps the
    // height reads 5, 10, 5, 0.
    Write("Anim/Bob.anim.json", R"({"length": 1, "loop": true,
      "tracks": [{"path": "Icon", "property": "position",
                  "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 10]}, {"t": 1, "v": [0, 0]}]}],
      "events": [{"t": 0.5, "call": "Top"}]})");
    Write("Anim/Popup.animator.json",
          R"({"triggers": {"open": "Anim/PopupOpen", "close": "Anim/PopupClose"}})");
    engine::SceneManager::Register("Anim", [](engine::Scene&) {});
    engine::SceneManager::Load("Anim");
    // The scene owns this node, so the pointer is good only until Shutdown in TearDown.
    popup = engine::SceneManager::Active()->root()->CreateChild("Popup");
    popup->CreateChild("Dim");
    popup->CreateChild("Icon");
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    engine::Assets::SetRoots(saved_roots);
    engine::AnimClip::ClearCache();
    std::string cmd = "rm -rf '" + root + "'";
    (void)std::system(cmd.c_str());
  }
  // Makes the folders on the way first, since a test may name a new one such as Anim/Sub. A failed
  // ASSERT leaves only this helper, and a test that called it runs on, already marked as failed.
  void Write(const std::string& rel, const std::string& text) {
    const std::string path = root + "/" + rel;
    engine::Files::MakeDirectories(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(engine::Files::WriteTextAtomic(path, text));
  }
  static void Step(float dt = kQuarter) { engine::StepFrame(dt); }

  std::string root;
  std::vector<std::string> saved_roots;
  engine::Node* popup = nullptr;
};

// The clip lasts two steps. After the first it is halfway: scale 0.5 + 0.5 * 0.5 = 0.75, and alpha
// 0.8 * 0.5 = 0.4.
TEST_F(AnimTest, OpenTriggerPlaysItsClipAndCallsTheEndOnTheLastFrame) {
  auto* anim = popup->AddComponent<engine::Animator>();
  ASSERT_TRUE(anim->LoadController("Anim/Popup"));
  std::vector<int> opened;
  // Storing frame numbers instead of a count checks both when the event came and that it came
  // once.
  anim->AddEventHandler("OnCompleteOpenAnimation",
                        [&] { opened.push_back(int(engine::Time::FrameCount())); });
  anim->SetTrigger("open");
  EXPECT_EQ(popup->localScale(), engine::Vec2(0.5f, 0.5f)) << "the first keys apply at once";
  auto* dim = popup->Find("Dim")->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(dim, nullptr) << "an alpha track brings its CanvasGroup";
  EXPECT_EQ(dim->alpha, 0.0f);
  Step();
  EXPECT_EQ(popup->localScale(), engine::Vec2(0.75f, 0.75f));
  EXPECT_FLOAT_EQ(dim->alpha, 0.4f);
  EXPECT_TRUE(opened.empty());
  Step();
  EXPECT_EQ(popup->localScale(), engine::Vec2(1, 1));
  EXPECT_EQ(opened, std::vector<int>{2});
  EXPECT_FALSE(anim->IsPlaying());
  Step();
  EXPECT_EQ(opened.size(), 1u);

  // Close eases in: half of its time covers a quarter of the way.
  bool closed = false;
  anim->AddEventHandler("OnCompleteCloseAnimation", [&] {
    closed = true;
    popup->SetActive(false);  // the handler may hide the popup
  });
  anim->SetTrigger("close");
  Step();
  EXPECT_FLOAT_EQ(popup->localScale().x, 1 - 0.25f);
  Step();
  EXPECT_TRUE(closed);
  // The last keys are in place even though the handler switched the popup off in that same frame.
  EXPECT_EQ(popup->localScale(), engine::Vec2(0, 0));
}

// Collects event names with a separator, so a repeated or unexpected event would show in the
// trace.
struct PopupLike : engine::Component, engine::IAnimationEventReceiver {
  std::string trace;
  void OnAnimationEvent(std::string_view name) override { trace += std::string(name) + ";"; }
};

// A trigger fired on a hidden node is kept, not dropped. Activation starts the clip and applies
// its first keys without waiting for a step.
TEST_F(AnimTest, TriggerFiredWhileInactiveStartsWhenTheNodeShows) {
  popup->SetActive(false);
  auto* receiver = popup->AddComponent<PopupLike>();  // receives events by name
  auto* anim = popup->AddComponent<engine::Animator>();
  ASSERT_TRUE(anim->LoadController("Anim/Popup"));
  anim->SetTrigger("open");
  EXPECT_FALSE(anim->IsPlaying());
  popup->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(popup->localScale(), engine::Vec2(0.5f, 0.5f));
  Step();
  Step();
  EXPECT_EQ(receiver->trace, "OnCompleteOpenAnimation;");
}

// Six steps make 1.5 s, one and a half rounds of the clip. The event at 0.5 s is passed on steps 2
// and 6, hence two calls.
TEST_F(AnimTest, DefaultClipLoopsAndRestartsWhenSwitchedOffAndOn) {
  auto* anim = popup->AddComponent<engine::Animator>();
  int tops = 0;
  anim->AddEventHandler("Top", [&] { ++tops; });
  anim->SetDefaultClip(engine::AnimClip::Load("Anim/Bob"));
  EXPECT_FALSE(anim->IsPlaying()) << "the default plays from the next time it becomes live";
  popup->SetActive(false);
  popup->SetActive(true);
  engine::Node* icon = popup->Find("Icon");
  std::vector<float> ys;
  for (int i = 0; i < 6; ++i) {
    Step();
    ys.push_back(icon->localPosition().y);
  }
  EXPECT_EQ(ys, (std::vector<float>{5, 10, 5, 0, 5, 10}));
  EXPECT_EQ(tops, 2);
  // The clip stood at 0.5 s with the icon at height 10. Switching off and on rewinds it to 0 and
  // puts the first key back before any step.
  popup->SetActive(false);
  popup->SetActive(true);
  EXPECT_EQ(anim->ClipTime(), 0.0f);
  EXPECT_EQ(icon->localPosition().y, 0.0f);
  anim->SetEnabled(false);
  Step();
  EXPECT_EQ(icon->localPosition().y, 0.0f) << "a disabled animator leaves its values alone";
}

// Parse returns null and explains itself through the error text. Each case holds a clip with one
// mistake and a fragment that the message must contain.
TEST_F(AnimTest, BadClipsAndTriggersAreReportedNotPlayed) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"([1, 2])", "a clip is a JSON object"},
      {R"({"tracks": [{"path": "", "property": "rotation", "keys": [{"t": 0, "v": 1}]}]})",
       "unknown property"},
      {R"({"tracks": [{"property": "alpha", "keys": []}]})", "no keys"},
      {R"({"tracks": [{"property": "position", "keys": [{"t": 0, "v": 3}]}]})", "bad \"v\" for position"},
      {R"({"tracks": [{"property": "scale", "keys": [{"t": 1, "v": 1}, {"t": 0, "v": 2}]}]})", "time order"},
      {R"({"tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1, "ease": "wobble"}]}]})",
       "unknown ease"},
      {R"({"length": 1, "events": [{"t": 2, "call": "X"}]})", "outside the clip"},
      {R"({"loop": true})", "needs a length"},
      // Fields of the wrong type are reported, not thrown out of the reader.
      {R"({"tracks": [{"path": "Face", "property": [{"t": 0, "v": 1}], "keys": [{"t": 0, "v": 1}]}]})",
       "must be texts"},
      {R"({"tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1, "ease": 3}]}]})",
       "\"ease\" is not a text"},
      {R"({"length": 1, "loop": "yes"})", "\"loop\" is not true or false"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(engine::AnimClip::Parse(nlohmann::json::parse(c.json), "Test", error), nullptr) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // This text is not JSON at all, so it goes through Load, which must return null just as it does
  // for a file that does not exist.
  Write("Anim/Broken.anim.json", "{ not json");
  EXPECT_EQ(engine::AnimClip::Load("Anim/Broken"), nullptr);
  EXPECT_EQ(engine::AnimClip::Load("Anim/Missing"), nullptr);
  EXPECT_TRUE(engine::Log::Seen("Animation clip not found: Anim/Missing"));

  // An animator whose controller failed to load stays usable: firing a trigger only logs the
  // node's name and the trigger's, and nothing plays.
  auto* anim = popup->AddComponent<engine::Animator>();
  EXPECT_FALSE(anim->LoadController("Anim/Nothing"));
  anim->SetTrigger("open");
  EXPECT_TRUE(engine::Log::Seen("Animator 'Popup': no trigger 'open'"));
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimTest, EndCallbackRunsOnceAfterTheClipsEventsUnlessReplaced) {
  auto* anim = popup->AddComponent<engine::Animator>();
  ASSERT_TRUE(anim->LoadController("Anim/Popup"));
  std::string trace;
  anim->AddEventHandler("OnCompleteOpenAnimation", [&] { trace += "event;"; });
  anim->SetTrigger("open", [&] { trace += "end;"; });
  // Four steps cover twice the clip's length, so a second call of either callback would show up.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(trace, "event;end;");

  // The open clip is replaced at 0.25 s, before its end, so neither its event nor its callback may
  // run. The close clip's own event has no handler here, which leaves the trace empty.
  trace.clear();
  anim->SetTrigger("open", [&] { trace += "lost;"; });
  Step();
  anim->SetTrigger("close");  // replaces the open clip: its end callback goes with it
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(trace, "");

  popup->SetActive(false);  // waiting for the node, the callback waits too
  anim->SetTrigger("close", [&] { trace += "closed;"; });
  popup->SetActive(true);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(trace, "closed;");
}

// The open clip's last event starts the close clip from inside the handler. The ending of the old
// clip must not then stop or clear the new one.
TEST_F(AnimTest, HandlerThatFiresAnotherTriggerWinsOverTheEndingClip) {
  auto* anim = popup->AddComponent<engine::Animator>();
  ASSERT_TRUE(anim->LoadController("Anim/Popup"));
  anim->AddEventHandler("OnCompleteOpenAnimation", [&] { anim->SetTrigger("close"); });
  anim->SetTrigger("open");
  Step();
  Step();
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(anim->CurrentClip()->name, "Anim/PopupClose");
  EXPECT_EQ(popup->localScale(), engine::Vec2(1, 1));  // the close clip's first keys
}

TEST_F(AnimTest, AssetCheckNamesEveryBrokenClipAndController) {
  EXPECT_TRUE(engine::CheckAnimationAssets().empty());
  Write("Anim/Sub/Bad.anim.json", R"({"tracks": [{"property": "spin", "keys": [{"t": 0, "v": 1}]}]})");
  Write("Anim/Lost.animator.json", R"({"triggers": {"open": "Anim/Nowhere"}})");
  const std::vector<std::string> problems = engine::CheckAnimationAssets();
  // Fatal on purpose, because the lines below index into the list. One missing clip accounts for
  // two entries, its own and that of the controller.
  ASSERT_EQ(problems.size(), 3u);  // the bad clip, the missing clip and the controller that names it
  EXPECT_NE(problems[0].find("Anim/Sub/Bad: track 0: unknown property 'spin'"), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[2].find("Anim/Lost"), std::string::npos) << problems[2];
}

// Every clip and controller the game ships loads.
TEST(AnimAssets, ShippedClipsAndControllersLoad) {
  // There is no fixture here, so the test saves the roots and puts them back itself, before it
  // reports anything.
  const std::vector<std::string> saved = engine::Assets::Roots();
  engine::Assets::SetRoots({HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS});
  const std::vector<std::string> problems = engine::CheckAnimationAssets();
  engine::Assets::SetRoots(saved);
  // These failures are not fatal, so one run lists every broken asset.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
