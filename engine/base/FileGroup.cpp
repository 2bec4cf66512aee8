#include "engine/base/FileGroup.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Entry {
  std::string path;  // full path
  std::string text;
};

struct State {
  int depth = 0;
  std::vector<Entry> held;     // writes of the open group (or every write of a read-only run)
  std::vector<Entry> pending;  // a journal on disk whose files did not all land
  bool writing = false;        // the group's own writes are under way and go straight to disk
};

State& S() {
  static State state;
  return state;
}

// A journal bigger than this was not written by the game (every save file together is far smaller).
constexpr size_t kMaxJournalBytes = Files::kMaxTextBytes;

void Put(std::vector<Entry>& entries, const std::string& path, std::string_view text) {
  for (Entry& e : entries) {
    if (e.path == path) {
      e.text = std::string(text);
      return;
    }
  }
  entries.push_back({path, std::string(text)});
}

std::string Prefix() {
  return Files::DataDir() + "/";
}

// Only files of the data folder join a group: the journal names them relative to it.
bool InDataFolder(const std::string& path) {
  const std::string prefix = Prefix();
  return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

// A relative path that stays inside the data folder: no "..", no empty or "." piece, no backslash.
bool SafeRelative(const std::string& rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
  size_t start = 0;
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    if (slash == std::string::npos) slash = rel.size();
    const std::string_view piece(rel.data() + start, slash - start);
    if (piece.empty() || piece == "." || piece == "..") return false;
    start = slash + 1;
  }
  return rel != "Data/writes.journal";
}

std::string JournalText(const std::vector<Entry>& entries) {
  const size_t skip = Prefix().size();
  nlohmann::json files = nlohmann::json::array();
  for (const Entry& e : entries) files.push_back({{"path", e.path.substr(skip)}, {"text", e.text}});
  return nlohmann::json{{"files", std::move(files)}}.dump();
}

// Reads the journal: nullopt when there is none; an empty list with *bad set when it is not one of ours.
std::optional<std::vector<Entry>> ReadJournal(bool* bad) {
  *bad = false;
  const std::string path = FileGroup::JournalPath();
  if (!Files::Exists(path)) return std::nullopt;
  auto text = Files::ReadText(path);
  auto reject = [&](const std::string& why) {
    Log::Errorf("Files: journal {} {}", path, why);
    *bad = true;
    return std::vector<Entry>{};
  };
  if (!text) return reject("cannot be read");
  const auto json = ParseJson(*text, nullptr, {kMaxJournalBytes, 8});
  if (json.is_discarded() || !json.is_object() || !json.contains("files") || !json["files"].is_array())
    return reject("is malformed");
  std::vector<Entry> entries;
  for (const auto& file : json["files"]) {
    if (!file.is_object() || !file.contains("path") || !file.contains("text") || !file["path"].is_string() ||
        !file["text"].is_string())
      return reject("has a malformed entry");
    const std::string rel = file["path"].get<std::string>();
    if (!SafeRelative(rel)) return reject("names a path outside the data folder: " + rel);
    Put(entries, Prefix() + rel, file["text"].get<std::string>());
  }
  return entries;
}

// Writes every entry over its file; stops at the first that fails (as a kill there would), false then.
bool Apply(const std::vector<Entry>& entries) {
  State& s = S();
  s.writing = true;
  for (const Entry& e : entries) {
    std::string error;
    if (!Files::WriteTextAtomic(e.path, e.text, &error)) {
      if (!error.empty())
        Log::Error("Files: save failed, previous file kept; the journal keeps the new content: " + error);
      s.writing = false;
      return false;
    }
  }
  s.writing = false;
  return true;
}

// Journal first, then the files, then the journal goes. False when even the journal could not be written.
bool Commit(std::vector<Entry> entries) {
  State& s = S();
  std::string error;
  s.writing = true;
  const bool journal_written = Files::WriteTextAtomic(FileGroup::JournalPath(), JournalText(entries), &error);
  s.writing = false;
  if (!journal_written) {
    Log::Error("Files: grouped save failed, every file keeps its old content: " + error);
    return false;
  }
  if (!Apply(entries)) {
    s.pending = std::move(entries);
    return true;  // the journal holds it: the next start finishes it
  }
  s.pending.clear();
  Files::Remove(FileGroup::JournalPath());
  return true;
}

}  // namespace

FileGroup::FileGroup() {
  ++S().depth;
}

FileGroup::~FileGroup() {
  State& s = S();
  if (--s.depth > 0 || Files::IsReadOnly()) return;
  std::vector<Entry> entries = s.pending;
  for (Entry& e : s.held) Put(entries, e.path, e.text);
  s.held.clear();
  if (!entries.empty()) Commit(std::move(entries));
}

std::string FileGroup::JournalPath() {
  return Files::Join(Files::DataDir(), "Data/writes.journal");
}

void FileGroup::Replay() {
  State& s = S();
  s.pending.clear();
  bool bad = false;
  auto entries = ReadJournal(&bad);
  if (bad) {
    const std::string path = JournalPath();
    if (std::rename(path.c_str(), (path + ".bad").c_str()) != 0) Files::Remove(path);
    return;
  }
  if (!entries) return;
  Log::Infof("Files: finishing a save cut short ({} files)", entries->size());
  if (entries->empty() || Apply(*entries))
    Files::Remove(JournalPath());
  else
    s.pending = std::move(*entries);
}

void FileGroup::Overlay() {
  bool bad = false;
  auto entries = ReadJournal(&bad);
  if (!entries) return;
  for (Entry& e : *entries) Put(S().held, e.path, e.text);
}

void FileGroup::Reset() {
  State& s = S();
  s.depth = 0;
  s.held.clear();
  s.pending.clear();
}

bool FileGroup::TakeWrite(const std::string& path, std::string_view content, bool* ok) {
  State& s = S();
  if (Files::IsReadOnly()) {
    Put(s.held, path, content);
    *ok = true;
    return true;
  }
  if (s.writing || !InDataFolder(path) || path == JournalPath()) return false;
  if (s.depth > 0) {
    Put(s.held, path, content);
    *ok = true;
    return true;
  }
  if (s.pending.empty()) return false;
  // A journal is still pending: this write joins it, so the next start cannot replay an older content.
  std::vector<Entry> entries = s.pending;
  Put(entries, path, content);
  *ok = Commit(std::move(entries));
  return true;
}

std::optional<std::string> FileGroup::HeldText(const std::string& path) {
  for (const Entry& e : S().held)
    if (e.path == path) return e.text;
  return std::nullopt;
}

}  // namespace engine
