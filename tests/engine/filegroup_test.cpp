// Writes grouped through the journal: a hostile journal writes nothing, a read-only run leaves the disk
// alone, and a journal left pending never brings back older contents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/FileGroup.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

class FileGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hexfit-group-XXXXXX";
    m_root = mkdtemp(tmpl);
    m_dir = m_root + "/data";
    engine::Files::MakeDirectories(m_dir + "/Data");
    engine::Files::SetDataDir(m_dir);
    engine::FileGroup::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
  }
  void TearDown() override {
    engine::Files::SetFaultHook(nullptr);
    engine::Files::SetReadOnly(false);
    engine::FileGroup::Reset();
    const std::string cmd = "rm -rf '" + m_root + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
  std::string Text(const std::string& path) {
    auto text = engine::Files::ReadText(path);
    return text ? *text : "<missing>";
  }
  std::string m_root, m_dir;
};

TEST_F(FileGroupTest, AJournalTheGameDidNotWriteIsSetAsideAndWritesNothing) {
  const std::string journal = engine::FileGroup::JournalPath();
  // Each begins with a harmless entry, which must not be written either: a journal lands whole or not.
  const std::string good = R"({"path":"Data/a.data","text":"A"})";
  const std::string cases[] = {
      R"({"files":[)" + good + R"(,{"path":"../escape.txt","text":"x"}]})",
      R"({"files":[)" + good + R"(,{"path":"Data/../../escape.txt","text":"x"}]})",
      R"({"files":[)" + good + R"(,{"path":"/tmp/escape.txt","text":"x"}]})",
      R"({"files":[)" + good + R"(,{"path":"Data\\..\\..\\escape.txt","text":"x"}]})",
      R"({"files":[)" + good + R"(,{"path":"Data/writes.journal","text":"x"}]})",
      R"({"files":[)" + good + R"(,{"path":"Data/b.data"}]})",
      R"({"files":[)" + good + R"(,{"path":"Data/b.data","text":7}]})",
      R"({"files":)" + good + "}",
      "{\"files\":[" + good,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::Files::WriteTextAtomic(journal, text));
    engine::FileGroup::Replay();
    EXPECT_FALSE(engine::Files::Exists(m_dir + "/Data/a.data"));
    EXPECT_FALSE(engine::Files::Exists(m_root + "/escape.txt"));
    EXPECT_FALSE(engine::Files::Exists(journal));
    EXPECT_EQ(Text(journal + ".bad"), text);  // kept aside for a look, never replayed
    EXPECT_TRUE(engine::Log::Seen("Files: journal"));
  }
}

TEST_F(FileGroupTest, AReadOnlyRunReadsBackItsWritesAndLeavesTheDiskAlone) {
  const std::string kept = m_dir + "/Data/kept.data";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(kept, "on disk"));
  engine::Files::SetReadOnly(true);
  EXPECT_TRUE(engine::Files::WriteTextAtomic(kept, "in memory"));
  EXPECT_TRUE(engine::Files::WriteTextAtomic(m_dir + "/Data/new.data", "new"));
  EXPECT_EQ(Text(kept), "in memory");
  EXPECT_FALSE(engine::Files::MakeDirectories(m_dir + "/Other"));
  engine::Files::SetReadOnly(false);
  engine::FileGroup::Reset();
  EXPECT_EQ(Text(kept), "on disk");
  EXPECT_FALSE(engine::Files::Exists(m_dir + "/Data/new.data"));
  EXPECT_FALSE(engine::Files::Exists(m_dir + "/Other"));
}

TEST_F(FileGroupTest, APendingJournalTakesLaterWritesSoAReplayNeverGoesBack) {
  const std::string a = m_dir + "/Data/a.data", b = m_dir + "/prefs.json";
  // The group's second file cannot be written (a real error, not a kill): the journal stays.
  engine::Files::SetFaultHook([b](engine::Files::WriteStep step, const std::string& path) {
    return !(path == b && step == engine::Files::WriteStep::Rename);
  });
  {
    engine::FileGroup group;
    EXPECT_TRUE(engine::Files::WriteTextAtomic(a, "A1"));
    EXPECT_TRUE(engine::Files::WriteTextAtomic(b, "B1"));
    EXPECT_FALSE(std::filesystem::exists(a));  // held until the group ends
    EXPECT_EQ(Text(a), "A1");                  // though reads see it meanwhile
  }
  EXPECT_EQ(Text(a), "A1");
  EXPECT_EQ(Text(b), "<missing>");
  EXPECT_TRUE(engine::Files::Exists(engine::FileGroup::JournalPath()));
  // A later save of the file goes through the journal, which now names its newer content.
  EXPECT_TRUE(engine::Files::WriteTextAtomic(b, "B2"));
  engine::Files::SetFaultHook(nullptr);
  engine::FileGroup::Reset();  // the next start
  engine::FileGroup::Replay();
  EXPECT_EQ(Text(a), "A1");
  EXPECT_EQ(Text(b), "B2");
  EXPECT_FALSE(engine::Files::Exists(engine::FileGroup::JournalPath()));
  // Replaying again changes nothing.
  engine::FileGroup::Replay();
  EXPECT_EQ(Text(b), "B2");
}

}  // namespace
