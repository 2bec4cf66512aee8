#pragma once
// Whole-file access in the app's private data directory, with crash-safe replacement: a write goes to a
// temporary file beside the target, is flushed and synced, then renamed over it, so a reader sees either
// the old or the new content and never a partial file.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  // The app's private data directory (ends without a slash). Set once by the app at start-up.
  static const std::string& DataDir();
  static void SetDataDir(std::string dir);

  // Outside text files are small; a larger one is refused unread (logged), so a damaged or hostile file
  // cannot take the memory.
  static constexpr size_t kMaxTextBytes = 4u << 20;
  static std::optional<std::string> ReadText(const std::string& path, size_t max_bytes = kMaxTextBytes);
  // False (and the old file untouched) on any failure; the reason goes to *error when given.
  static bool WriteTextAtomic(const std::string& path, std::string_view content,
                              std::string* error = nullptr);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static bool MakeDirectories(const std::string& path);
  static bool Remove(const std::string& path);
  static std::string Join(std::string_view a, std::string_view b);

  // A read-only run (a diagnostic): nothing on disk is created, replaced or removed. Writes are kept in
  // memory instead, so the run reads back what it wrote. Groups of writes: engine/base/FileGroup.h.
  static void SetReadOnly(bool read_only);
  static bool IsReadOnly();

  // Fault injection for tests: called at each step of a write; returning false stops the write right
  // there, as if the process died (the temporary file is left behind). WriteData is reported after half
  // of the bytes went out.
  enum class WriteStep { OpenTemp, WriteData, Sync, Rename, Done };
  using FaultHook = std::function<bool(WriteStep, const std::string& path)>;
  static void SetFaultHook(FaultHook hook);
  // Called after every successful write (the browser build syncs its persistent store here).
  static void SetAfterWriteHook(std::function<void(const std::string& path)> hook);
};

}  // namespace engine
