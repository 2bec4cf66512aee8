// Outside files with more than the game can hold: deep nesting, huge sizes, numbers beyond int. Each is
// refused with a reason and never reaches the code that would recurse or compute with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"

namespace {

std::string TempDir() {
  char tmpl[] = "/tmp/hexfit-bounded-XXXXXX";
  return mkdtemp(tmpl);
}

// {"x": [[[ ... ]]]} with `depth` arrays: what a damaged or hostile preferences file may hold.
std::string DeepObject(int depth) {
  return "{\"x\":" + std::string(size_t(depth), '[') + std::string(size_t(depth), ']') + "}";
}

TEST(BoundedJson, DepthAndSizeAreRefusedWithAReason) {
  struct Case {
    std::string text;
    bool ok;
    const char* reason;
  };
  const Case cases[] = {
      {DeepObject(63), true, ""},  // 64 levels with the object: the limit itself
      {DeepObject(64), false, "nested deeper than 64 levels"},
      {DeepObject(100000), false, "nested deeper than 64 levels"},
      {"[" + std::string(200000, '{'), false, "nested deeper"},  // broken and deep: refused before parsing
      {R"({"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"]"})", true, ""},
      {"[1,2", false, "not valid JSON"},
      {std::string(engine::Files::kMaxTextBytes + 1, ' '), false, "more than the"},
  };
  for (const auto& c : cases) {
    std::string error;
    const nlohmann::json value = engine::ParseJson(c.text, &error);
    EXPECT_EQ(!value.is_discarded(), c.ok) << c.text.substr(0, 80);
    if (!c.ok) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
}

TEST(BoundedJson, AFileLargerThanATextMayBeIsNotRead) {
  const std::string path = TempDir() + "/big.json";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, std::string(engine::Files::kMaxTextBytes + 1, ' ')));
  engine::Log::ClearHistory();
  EXPECT_FALSE(engine::Files::ReadText(path));
  EXPECT_TRUE(engine::Log::Seen("more than the"));
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, std::string(engine::Files::kMaxTextBytes, ' ')));
  EXPECT_TRUE(engine::Files::ReadText(path));
}

// A deeply nested preferences file used to be kept and crashed the first write (its dump overflowed the
// stack) at every launch. Now it is kept aside, the store starts from defaults and a good file replaces it.
TEST(BoundedJson, ADeeplyNestedPreferencesFileIsKeptAsideAndReplaced) {
  const std::string dir = TempDir();
  const std::string path = dir + "/prefs.json";
  const std::string damaged = DeepObject(100000);
  ASSERT_TRUE(engine::Files::WriteTextAtomic(path, damaged));
  engine::Log::ClearHistory();
  engine::Prefs::Open(path);
  EXPECT_TRUE(engine::Log::Seen("Preferences unreadable (nested deeper than 64 levels)"));
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT", 5), 5);
  EXPECT_EQ(engine::Files::ReadText(path + ".bad").value_or(""), damaged);
  EXPECT_EQ(engine::Files::ReadText(path).value_or(""), "{}");
  engine::Prefs::SetInt("KEY_GET_STAR_COUNT", 3);  // the write that used to crash
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 3);
  EXPECT_EQ(engine::Files::ReadText(path + ".bad").value_or(""), damaged);  // a good launch leaves it
}

TEST(BoundedJson, APreferenceBeyondIntReadsAsItsDefault) {
  const std::string path = TempDir() + "/prefs.json";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      path, R"({"big":4294967296,"huge":18446744073709551615,"low":-2147483649,"ok":-2147483648})"));
  engine::Prefs::Open(path);
  EXPECT_EQ(engine::Prefs::GetInt("big", 1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("huge", 2), 2);
  EXPECT_EQ(engine::Prefs::GetInt("low", 3), 3);
  EXPECT_EQ(engine::Prefs::GetInt("ok", 4), -2147483647 - 1);
}

}  // namespace
