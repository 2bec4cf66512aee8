#pragma once
// Changes that span several files land whole. While a FileGroup lives, every Files::WriteTextAtomic in the
// data folder is held back (reads see the held text); when the outermost group ends, the held contents go
// first into one journal file, written atomically, then over their own files, and the journal is removed.
// A kill before the journal lands keeps every old file; a kill after it is finished at the next start by
// Replay, which writes the same whole contents again, so a second replay changes nothing. While a journal
// is left pending (one of its files could not be written), every later write goes through it as well, so
// a replay never brings back older contents.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileGroup {
 public:
  FileGroup();
  ~FileGroup();  // commits when it is the outermost group
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;

  // "<data folder>/Data/writes.journal".
  static std::string JournalPath();
  // At start-up, before anything reads the data folder: finishes the group a kill cut short. A journal
  // that is not one the game wrote is set aside as "writes.journal.bad" and nothing is written.
  static void Replay();
  // For read-only runs: reads see what the pending journal would write, and nothing is written.
  static void Overlay();
  // Forgets every held and pending write (tests that start a new "process").
  static void Reset();

  // For Files: takes over a write while a group is open, a journal is pending or the run is read-only.
  // Returns false when the write should go to disk as usual; else *ok is the write's outcome.
  static bool TakeWrite(const std::string& path, std::string_view content, bool* ok);
  // For Files: the held text of a file not yet written.
  static std::optional<std::string> HeldText(const std::string& path);
};

}  // namespace engine
