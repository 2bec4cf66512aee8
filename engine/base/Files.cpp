/*
 * Reads, replaces, appends and manages files through POSIX calls, around process-wide state: the
 * data folder, the read-only flag and two hooks. A replacement is first offered to
 * FileGroup::TakeWrite, which may hold it in memory or journal it; when it declines, the text goes
 * through a ".tmp" file, a sync and a rename. ReadText and Exists ask FileGroup for held text
 * before the disk, so a caller sees its own writes before they land.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/FileGroup.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Built on first use, so a call made during another file's static initialisation still finds it
// constructed.
std::string& DataDirSlot() {
  static std::string dir = ".";
  return dir;
}
Files::FaultHook& Hook() {
  static Files::FaultHook hook;
  return hook;
}
bool g_read_only = false;

std::function<void(const std::string&)>& AfterWrite() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// True means carry on, which is also the answer without a hook. On false the caller returns
// without filling *error, and FileGroup's Apply logs only a non-empty reason.
bool Step(Files::WriteStep step, const std::string& path) {
  return !Hook() || Hook()(step, path);
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may accept fewer bytes than asked, so the loop moves on by what was taken and offers
    // the rest.
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

const std::string& Files::DataDir() {
  return DataDirSlot();
}

void Files::SetDataDir(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  DataDirSlot() = std::move(dir);
}

std::optional<std::string> Files::ReadText(const std::string& path, size_t max_bytes) {
  if (auto held = FileGroup::HeldText(path)) return held;
  if (IsDirectory(path)) return std::nullopt;  // a folder opens as an empty stream: it is no text file
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return std::nullopt;
  struct stat info {};
  // Only a regular file's st_size tells how much there is to read, so the limit is tested for
  // those alone.
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) > max_bytes) {
    Log::Errorf("Files: {} has {} bytes, more than the {} a text file may have; not read", path, info.st_size,
                max_bytes);
    std::fclose(in);
    return std::nullopt;
  }
  std::string text;
  char chunk[16384];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  // fread returns 0 both at the end and on an error; without this test a partly read file would
  // pass as whole.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return text;
}

bool Files::WriteTextAtomic(const std::string& path, std::string_view content, std::string* error) {
  auto fail = [&](const char* what) {
    const std::string reason = fmt::format("{} {}: {}", what, path, std::strerror(errno));
    if (error) *error = reason;
    return false;
  };
  bool taken_ok = false;
  // The journal and the files FileGroup puts on disk also come through here; its writing flag
  // makes TakeWrite decline them, so they don't loop back into the group.
  if (FileGroup::TakeWrite(path, content, &taken_ok)) return taken_ok;
  const std::string temp = path + ".tmp";
  if (!Step(WriteStep::OpenTemp, path)) return false;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  // Five bytes go out as 2, then 3, with the WriteData step between them, so a test can stop on a
  // half-written temporary file.
  const size_t half = content.size() / 2;
  if (!WriteAll(fd, content.data(), half)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot write");
  }
  if (!Step(WriteStep::WriteData, path)) {
    ::close(fd);
    return false;
  }
  if (!WriteAll(fd, content.data() + half, content.size() - half)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot write");
  }
  if (!Step(WriteStep::Sync, path)) {
    ::close(fd);
    return false;
  }
  // EINVAL and ENOSYS mean that this file cannot be synced at all, so the replacement goes on
  // without it.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot sync");
  }
  ::close(fd);
  if (!Step(WriteStep::Rename, path)) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot replace");
  }
  // Make the rename itself durable.
  const auto slash = path.find_last_of('/');
  // "a/b.txt" gives "a", "/b.txt" keeps the single slash, and a bare "b.txt" gives ".".
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  // The answer is ignored because the new content is already in place.
  Step(WriteStep::Done, path);
  if (AfterWrite()) AfterWrite()(path);
  return true;
}

bool Files::AppendText(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) return false;
  if (AfterWrite()) AfterWrite()(path);
  return true;
}

long long Files::FileSize(const std::string& path) {
  struct stat st {};
  // -1 tells a file that cannot be examined from an empty one, whose size is 0.
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

bool Files::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  if (AfterWrite()) AfterWrite()(to);
  return true;
}

bool Files::Exists(const std::string& path) {
  if (FileGroup::HeldText(path)) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool Files::IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::MakeDirectories(const std::string& path) {
  if (path.empty()) return false;
  if (g_read_only) return IsDirectory(path);
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a", then "/a/b" once no
    // slash is left.
    pos = path.find('/', pos + 1);
    partial = path.substr(0, pos);
    if (partial.empty()) continue;
    // EEXIST also covers a plain file of that name; the final IsDirectory check turns that into
    // false.
    if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return IsDirectory(path);
}

bool Files::Remove(const std::string& path) {
  if (g_read_only) return false;
  return ::unlink(path.c_str()) == 0;
}

std::string Files::Join(std::string_view a, std::string_view b) {
  std::string out(a);
  // An empty first part adds no slash, so the result stays relative: "" and "x" give "x".
  if (!out.empty() && out.back() != '/') out += '/';
  out += b;
  return out;
}

void Files::SetReadOnly(bool read_only) {
  g_read_only = read_only;
}

bool Files::IsReadOnly() {
  return g_read_only;
}

void Files::SetFaultHook(FaultHook hook) {
  Hook() = std::move(hook);
}

void Files::SetAfterWriteHook(std::function<void(const std::string&)> hook) {
  AfterWrite() = std::move(hook);
}

}  // namespace engine
