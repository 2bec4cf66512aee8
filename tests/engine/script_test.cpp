// The automation language (what parses, and how a bad line is reported before anything runs) and the
// state values scripts read.
#include <gtest/gtest.h>

#include <optional>

#include "engine/automation/Automation.h"
#include "engine/automation/Script.h"

namespace {

// One valid line for each form under test, with trailing comments, quoted text and both kinds of
// target mixed in.
TEST(Script, EveryCommandParsesWithItsArguments) {
  const char* text = R"(# set-up first
data-dir fresh
seed 42
clock 2026-12-23T08:00:00
scene Main
tap 10 -20.5
tap @Canvas/Title   # a node's centre
press 1 2
move 3 4
release 5 6
drag 0 0 100 100
drag @Canvas/A @Canvas/B 5
back
key F1
wait 0.5
frames 3
screenshot shots/a.png
dump out/state.json
expect active Canvas/Title
expect inactive Canvas/Popup
expect text Canvas/Title "Hello # not a comment \"quoted\""
expect log "Scene: Main"
expect state stars 12
expect scene Main
quit
)";
  const engine::ParsedScript s = engine::ParseScript(text, "t.script");
  // The message is evaluated only when the check fails, so errors[0] is not read from an empty
  // list. Being an ASSERT, it also stops the test before the commands are indexed.
  ASSERT_TRUE(s.errors.empty()) << s.errors[0];
  ASSERT_EQ(s.commands.size(), 24u);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_TRUE(s.commands[0].setup);
  EXPECT_EQ(s.commands[4].target.point, (engine::Vec2{10, -20.5f}));
  EXPECT_TRUE(s.commands[5].target.on_node);
  EXPECT_EQ(s.commands[5].target.path, "Canvas/Title");
  EXPECT_EQ(s.commands[9].number, 10);  // default drag steps
  EXPECT_EQ(s.commands[10].target2.path, "Canvas/B");
  EXPECT_EQ(s.commands[10].number, 5);
  // The arguments of expect begin with its kind, then the path, so the text is the third. Inside
  // quotes a # is kept and \" becomes a plain quote.
  EXPECT_EQ(s.commands[19].args[2], "Hello # not a comment \"quoted\"");
  // Arguments stay text, even the 12.
  EXPECT_EQ(s.commands[21].args, (std::vector<std::string>{"state", "stars", "12"}));
}

// Each case is a single bad line that must give exactly one error. The expected text is only a
// fragment of the message, so the wording around it may change.
TEST(Script, BadLinesAreAllReportedWithTheirLineNumbers) {
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"tap 1", "tap needs X Y (canvas units) or @Node/Path"},
      {"tap one two", "tap needs X Y"},
      {"tap @", "tap needs X Y"},
      {"drag 1 2 3", "drag needs X1 Y1 X2 Y2"},
      {"drag 1 2 3 4 0", "drag needs X1 Y1 X2 Y2"},
      {"wait", "wait needs seconds"},
      {"wait -1", "wait needs seconds"},
      {"frames 1.5", "frames needs a count"},
      {"seed x", "seed needs a whole number"},
      {"clock tomorrow", "clock needs a date-time"},
      {"screenshot shot.jpg", "screenshot needs a file ending in .png"},
      {"dump state", "dump needs a file ending in .json"},
      {"expect visible X", "expect needs one of"},
      {"expect text Canvas/Title", "expect needs one of"},
      {"expect text X \"open", "a quote is not closed"},
      {"back now", "back takes nothing"},
      {"country KOR", "country needs two letters"},
      {"key Escpae", "key needs a key name"},
      // Numbers out of range or not finite are errors, never a silent one-frame run or an endless wait.
      {"frames 2147483648", "frames needs a count from 0 to 2147483647"},
      {"frames -1", "frames needs a count"},
      {"frames 1e3", "frames needs a count"},
      {"frames 0x10", "frames needs a count"},
      {"frames  +5x", "frames needs a count"},
      {"drag 0 0 10 10 2147483648", "drag needs X1 Y1 X2 Y2"},
      {"drag 0 0 1e300 10", "drag needs X1 Y1 X2 Y2"},
      {"tap inf 0", "tap needs X Y"},
      {"tap nan 0", "tap needs X Y"},
      {"tap 0x10 0", "tap needs X Y"},
      {"wait inf", "wait needs seconds"},
      {"wait nan", "wait needs seconds"},
      {"wait 1e9", "wait needs seconds"},
      {"seed 9007199254740993", "seed needs a whole number"},
      {"seed -1", "seed needs a whole number"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("frames 1\n") + c.line + "\n";
    const auto s = engine::ParseScript(text, "bad.script");
    ASSERT_EQ(s.errors.size(), 1u) << c.line;
    // rfind with position 0 can only match at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(s.errors[0].rfind("bad.script:2: ", 0), 0u) << s.errors[0];
    EXPECT_NE(s.errors[0].find(c.error), std::string::npos) << s.errors[0];
  }
  // Every bad line is reported, not just the first.
  EXPECT_EQ(engine::ParseScript("jump\nfly\nframes 2\nswim\n", "b").errors.size(), 3u);
}

// The accepted side of the limits above: 2147483647 frames pass where one more is refused, and
// zero is a valid count. Coordinates may use an exponent, so -1e2 reads as -100, while a frame
// count written 1e3 is an error.
TEST(Script, NumbersAtTheEdgesOfTheirRangesStillParse) {
  const auto s = engine::ParseScript(
      "frames 2147483647\nframes 0\ndrag -360 640 360.5 -1e2 2147483647\nwait 86400\nwait 0.25\nseed 0\n",
      "s");
  ASSERT_TRUE(s.errors.empty()) << s.errors[0];
  EXPECT_EQ(s.commands[0].number, 2147483647.0);
  EXPECT_EQ(s.commands[2].number, 2147483647.0);
  EXPECT_EQ(s.commands[2].target2.point, engine::Vec2(360.5f, -100.f));
  EXPECT_EQ(s.commands[4].number, 0.25);
}

// Order matters only against commands that run frames: seed and clock may stand before data-dir,
// frames may not.
TEST(Script, DataFolderMustBeChosenBeforeFramesRun) {
  EXPECT_TRUE(
      engine::ParseScript("seed 1\nclock 2026-01-01\ndata-dir fresh\nframes 1\n", "s").errors.empty());
  const auto late = engine::ParseScript("frames 1\ndata-dir fresh\n", "s");
  ASSERT_EQ(late.errors.size(), 1u);
  EXPECT_EQ(late.errors[0], "s:2: data-dir must come before the first command that runs frames");
}

}  // namespace

TEST(Script, MonkeyTakesACountInRangeAndAllowedErrorsTakeAFragment) {
  // data-dir is accepted after allow-error, so that command does not count as running frames.
  const auto good =
      engine::ParseScript("allow-error \"No Resources = \"\ndata-dir fresh\nmonkey 2000\n", "m");
  EXPECT_TRUE(good.errors.empty()) << (good.errors.empty() ? "" : good.errors[0]);
  // Each string is a whole script of one line, so one error means the line was refused once and
  // not reported twice.
  for (const char* bad :
       {"monkey 0", "monkey 2.5", "monkey 1e300", "monkey", "allow-error", "allow-error \"\""})
    EXPECT_EQ(engine::ParseScript(bad, "m").errors.size(), 1u) << bad;
}

// A state value lives exactly as long as its handle; a name registered again belongs to the newer getter.
TEST(ScriptStates, AStateGoesWithItsHandleAndANewerOneKeepsTheName) {
  // Held in an optional so the handle can be destroyed in the middle of the test; reset() here
  // ends the Connection itself, unlike the Connection's own Reset() used further down.
  std::optional<engine::Connection> older(
      engine::Automation::RegisterState("test.owner", [] { return "old"; }));
  EXPECT_EQ(engine::Automation::State("test.owner"), "old");
  engine::Connection newer = engine::Automation::RegisterState("test.owner", [] { return "new"; });
  // Removal has to go by registration, not by name alone, or dropping the older handle would take
  // the newer getter with it.
  older.reset();  // the older handle removes nothing now
  EXPECT_EQ(engine::Automation::State("test.owner"), "new");
  newer.Reset();
  // An unknown name gives no value at all, which a script can tell from a state whose text is
  // empty.
  EXPECT_EQ(engine::Automation::State("test.owner"), std::nullopt);
}
