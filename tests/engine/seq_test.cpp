/*
 * Checks on which frame coroutine sequences and delayed calls resume, and what ends them early.
 * The sequences write frame numbers or letters into containers owned by the test, and the tests
 * step the engine's frame loop at 1/60 s and compare the record with the expected frames. A
 * sequence belongs to an owner component, whose deactivation, removal or destruction has to stop
 * it. The clock, the list of running sequences and the scene are global, so each test starts from
 * frame 0 and shuts the sequences down before the scene. The last tests look at how memory for
 * coroutine frames is reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/StepFrame.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/seq/FramePool.h"
#include "engine/seq/Sequence.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Has no behaviour of its own; it exists so that sequences have a component whose lifetime and
// enabled state they can follow.
struct Owner : engine::Component {};

class SeqTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::SceneManager::Register("Seq", [](engine::Scene&) {});
    engine::SceneManager::Load("Seq");
    node = engine::SceneManager::Active()->root()->CreateChild("Thing");
    owner = node->AddComponent<Owner>();
  }
  void TearDown() override {
    // Goes first, so that no sequence is still waiting on an owner when the scene's nodes are torn
    // down.
    engine::Sequences::Shutdown();
    engine::SceneManager::Shutdown();
  }
  // One frame of the app loop at a fixed step.
  void Step(float dt = kStep) { engine::StepFrame(dt); }
  int frame() const { return int(engine::Time::FrameCount()); }

  engine::Node* node = nullptr;
  Owner* owner = nullptr;
};

// Marks the frame of its start, of the end of the timed wait and of one frame later. Calling it
// only creates the coroutine; the body begins when StartSequence runs it. `marks` is held by
// reference across the waits, so the vector has to outlive the running sequence.
engine::Sequence Record(std::vector<int>& marks, float seconds) {
  marks.push_back(int(engine::Time::FrameCount()));
  co_await engine::WaitSeconds(seconds);
  marks.push_back(int(engine::Time::FrameCount()));
  co_await engine::WaitFrame();
  marks.push_back(int(engine::Time::FrameCount()));
}

TEST_F(SeqTest, WaitsEndOnTheFrameWhereTheElapsedTimeReachesTheWait) {
  struct Case {
    float seconds;
    int resume_frame;  // started in frame 0
  };
  // A wait ends on the first frame whose elapsed time covers it. 0.017 s is just over one step of
  // 0.01667 s and so needs two frames, while 0 and 0.001 s both end on frame 1: even an empty wait
  // gives up the current frame.
  const Case cases[] = {{0.2f, 12}, {0.5f, 30}, {1.0f, 60}, {0.0f, 1}, {0.001f, 1}, {0.017f, 2}};
  for (const Case& c : cases) {
    std::vector<int> marks;
    // The expected frames are counted from 0, so the clock has to restart for each case.
    engine::Time::Reset();
    engine::StartSequence(owner, Record(marks, c.seconds));
    ASSERT_EQ(marks, std::vector<int>{0}) << "runs at once up to its first wait";
    while (frame() < 80) Step();
    EXPECT_EQ(marks, (std::vector<int>{0, c.resume_frame, c.resume_frame + 1})) << "wait " << c.seconds;
  }
}

TEST_F(SeqTest, SequenceStartedInAnUpdateDoesNotResumeInTheSameFrame) {
  struct Starter : engine::Component {
    std::vector<int>* marks = nullptr;
    bool started = false;
    void Update(float) override {
      // Update runs every frame, so this flag keeps it from starting a new sequence each time.
      if (started) return;
      started = true;
      engine::StartSequence(this, Record(*marks, 0.0f));
    }
  };
  std::vector<int> marks;
  // The pointer has to be set before the first Step, because Update dereferences it there.
  node->AddComponent<Starter>()->marks = &marks;
  Step();
  Step();
  Step();
  // The start falls in frame 1, and its zero wait ends only in frame 2. Had the sequence been
  // resumed later in frame 1, the marks would be 1, 1, 2.
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
}

TEST_F(SeqTest, HandleStopsTheSequenceAndReportsItsState) {
  std::vector<int> marks;
  engine::SequenceHandle h = engine::StartSequence(owner, Record(marks, 0.5f));
  EXPECT_TRUE(h.IsRunning());
  Step();
  h.Stop();
  EXPECT_FALSE(h.IsRunning());
  // Goes well past frame 30, where the 0.5 s wait would have ended, so a sequence that was still
  // alive would have left a second mark.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(marks, std::vector<int>{0});
  h.Stop();  // stopping an ended sequence does nothing

  engine::SequenceHandle done = engine::StartSequence(owner, Record(marks, 0.0f));
  // Two frames finish it: the zero wait ends in the first and the one-frame wait in the second.
  Step();
  Step();
  EXPECT_FALSE(done.IsRunning());
  EXPECT_EQ(engine::Sequences::RunningCount(), 0);
}

TEST_F(SeqTest, SequencesStopWithTheirOwner) {
  // Deactivating the node, disabling the component, removing it or destroying the node each stop it.
  enum class How { DeactivateNode, DeactivateParent, DisableOwner, RemoveOwner, DestroyNode, ChangeScene };
  for (How how : {How::DeactivateNode, How::DeactivateParent, How::DisableOwner, How::RemoveOwner,
                  How::DestroyNode, How::ChangeScene}) {
    engine::Node* parent = engine::SceneManager::Active()->root()->CreateChild("Parent");
    engine::Node* child = parent->CreateChild("Child");
    Owner* o = child->AddComponent<Owner>();
    std::vector<int> marks;
    // The sequence is due after 6 frames and the delayed call after 3, so the 20 frames run below
    // would expose either one if it survived.
    engine::StartSequence(o, Record(marks, 0.1f));
    engine::CallLater(
        o, [&marks] { marks.push_back(-1); }, 0.05f);
    // A delayed call is counted as a running sequence too, hence two.
    EXPECT_EQ(engine::Sequences::RunningCount(o), 2);
    switch (how) {
      case How::DeactivateNode:
        child->SetActive(false);
        break;
      case How::DeactivateParent:
        parent->SetActive(false);
        break;
      case How::DisableOwner:
        o->SetEnabled(false);
        break;
      case How::RemoveOwner:
        child->RemoveComponent(o);
        break;
      case How::DestroyNode:
        parent->Destroy();
        break;
      case How::ChangeScene:
        engine::SceneManager::Load("Seq");
        break;
    }
    EXPECT_EQ(engine::Sequences::RunningCount(), 0) << int(how);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(marks, std::vector<int>{0}) << int(how);
    if (how == How::DeactivateNode || how == How::DisableOwner) {
      // Coming back does not revive them.
      child->SetActive(true);
      o->SetEnabled(true);
      for (int i = 0; i < 20; ++i) Step();
      EXPECT_EQ(marks, std::vector<int>{0});
    }
    // In the two excluded cases the parent is already gone, and the pointer must not be used
    // again.
    if (how != How::DestroyNode && how != How::ChangeScene) parent->Destroy();
    // The next pass expects its first mark in frame 0.
    engine::Time::Reset();
  }
}

TEST_F(SeqTest, InactiveOwnerCannotStartOne) {
  node->SetActive(false);
  std::vector<int> marks;
  // The body must not run at all, not even up to its first wait, which is why `marks` stays empty.
  engine::SequenceHandle h = engine::StartSequence(owner, Record(marks, 0.1f));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(engine::Log::Seen("Sequence not started: 'Thing' is inactive"));
}

engine::Sequence HideSelfThenContinue(engine::Node* n, std::string& trace) {
  trace += "a";
  co_await engine::WaitFrame();
  // The sequence is executing while it is stopped, so its frame cannot simply be dropped here. "b"
  // is still written, and "c" never follows.
  n->SetActive(false);  // stops this very sequence: it runs on only to its next wait
  trace += "b";
  co_await engine::WaitFrame();
  trace += "c";
}

TEST_F(SeqTest, SequenceThatDeactivatesItsOwnNodeEndsAtItsNextWait) {
  std::string trace;
  engine::StartSequence(owner, HideSelfThenContinue(node, trace));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(engine::Sequences::RunningCount(), 0);
}

// With `frames` at 0 the loop is skipped and the sequence finishes without waiting once.
engine::Sequence Inner(std::string& trace, int frames) {
  trace += "<";
  for (int i = 0; i < frames; ++i) co_await engine::WaitFrame();
  trace += ">";
}

engine::Sequence Outer(std::string& trace, std::vector<int>& marks) {
  co_await Inner(trace, 2);
  marks.push_back(int(engine::Time::FrameCount()));
  co_await Inner(trace, 0);  // ends at once: no frame is lost
  marks.push_back(int(engine::Time::FrameCount()));
  co_await engine::WaitSeconds(0.1f);
  marks.push_back(int(engine::Time::FrameCount()));
}

TEST_F(SeqTest, NestedSequencesResumeTheirCallerInTheSameFrame) {
  std::string trace;
  std::vector<int> marks;
  engine::SequenceHandle h = engine::StartSequence(owner, Outer(trace, marks));
  EXPECT_EQ(trace, "<");
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(trace, "<><>");
  // The first inner sequence waits two frames and its caller goes on in that same frame 2. The
  // second adds none, and 0.1 s is six more frames, which gives 8.
  EXPECT_EQ(marks, (std::vector<int>{2, 2, 8}));
  EXPECT_FALSE(h.IsRunning());

  // Stopping the outer one also drops the nested one it waits for.
  trace.clear();
  marks.clear();
  // After one step the inner sequence is halfway through its two frames. If it outlived the outer
  // one, a ">" would appear in the trace.
  h = engine::StartSequence(owner, Outer(trace, marks));
  Step();
  h.Stop();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(trace, "<");
  EXPECT_TRUE(marks.empty());
}

TEST_F(SeqTest, DelayedCallsRunOnceAndCanBeCancelled) {
  // The calls add 1, 10 and 100, so the sum shows which of them ran and how often.
  int calls = 0;
  engine::CallLater(
      owner, [&calls] { ++calls; }, 0.2f);
  engine::SequenceHandle second = engine::CallLater(
      owner, [&calls] { calls += 10; }, 0.2f);
  // Without an owner the call is tied to no component. Its zero delay makes it run in the next
  // frame.
  engine::CallLater(
      nullptr, [&calls] { calls += 100; }, 0.0f);
  Step();
  EXPECT_EQ(calls, 100);
  second.Stop();
  // Together with the step above this makes 11 frames, one short of the 0.2 s that the first call
  // waits for.
  for (int i = 1; i < 11; ++i) Step();
  EXPECT_EQ(calls, 100);
  Step();  // frame 12: 12 frames of 1/60 s make 0.2 s
  EXPECT_EQ(calls, 101);

  std::vector<int> marks;
  engine::StartSequence(owner, Record(marks, 1.0f));
  engine::CallLater(
      owner, [&calls] { ++calls; }, 0.1f);
  // The recording sequence has the same owner and must stay. Its 1 s wait is not over after the 20
  // frames below, so it is still running when the test ends and tear-down drops it.
  engine::CancelCallsLater(owner);  // only the delayed call goes
  EXPECT_EQ(engine::Sequences::RunningCount(owner), 1);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(calls, 101);
}

engine::Sequence Starter(Owner* o, std::vector<int>& marks, std::string& trace) {
  trace += "s";
  engine::StartSequence(o, Record(marks, 0.0f));  // started from inside another one
  co_await engine::WaitFrame();
  trace += "t";
}

TEST_F(SeqTest, SequencesStartedByASequenceRunAtOnceAndResumeNextFrame) {
  std::vector<int> marks;
  std::string trace;
  engine::StartSequence(owner, Starter(owner, marks, trace));
  EXPECT_EQ(marks, std::vector<int>{0});
  // The sequence started from inside the other one also ends its zero wait in this frame, so both
  // move on together, but its last one-frame wait is still open.
  Step();
  EXPECT_EQ(trace, "st");
  EXPECT_EQ(marks, (std::vector<int>{0, 1}));
}

// A finished sequence's frame serves the next one of its size class; other classes and large frames keep
// their own blocks.
TEST(FramePool, FreedBlocksServeTheNextFrameOfTheirSizeClass) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer every frame comes from the heap";
#endif
  void* a = engine::frame_pool::Take(100);
  // The size goes back with the block and has to belong to the class it was taken from. The next
  // request of that class gets this very block.
  engine::frame_pool::Give(a, 100);
  EXPECT_EQ(engine::frame_pool::Take(120), a) << "100 and 120 bytes share the 128-byte class";
  void* b = engine::frame_pool::Take(100);
  EXPECT_NE(b, a) << "a block in use is not handed out again";
  void* small = engine::frame_pool::Take(40);
  EXPECT_NE(small, a);
  EXPECT_NE(small, b);
  void* large = engine::frame_pool::Take(5000);
  ASSERT_NE(large, nullptr);
  // Returns every block with the size of its latest Take, so the first one goes back as 120, not
  // as 100.
  for (auto [block, size] :
       {std::pair{a, size_t(120)}, {b, size_t(100)}, {small, size_t(40)}, {large, size_t(5000)}})
    engine::frame_pool::Give(block, size);
}

TEST_F(SeqTest, ASequenceStartedAgainReusesTheFrameOfTheLastOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer every frame comes from the heap";
#endif
  std::vector<int> marks;
  engine::Sequence first = Record(marks, 0.1f);
  // Release hands the coroutine over to the test, which then has to destroy it itself. The address
  // is read before that, as the handle is invalid afterwards. The frame must be freed before the
  // second call, or its block would still be in use.
  engine::Sequence::Handle h = first.Release();
  void* frame = h.address();
  h.destroy();
  engine::Sequence second = Record(marks, 0.1f);
  engine::Sequence::Handle h2 = second.Release();
  EXPECT_EQ(h2.address(), frame);
  h2.destroy();
}

}  // namespace
