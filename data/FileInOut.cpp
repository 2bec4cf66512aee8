#include "data/FileInOut.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

void FileInOut::SplitPath(const std::string& path, std::string& dirPath, std::string& filePath) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.push_back(piece);
  dirPath.clear();
  for (size_t i = 0; i + 1 < pieces.size(); ++i) dirPath += pieces[i] + "/";
  filePath = pieces.back();
}

std::string FileInOut::ReadFile(const std::string& path) {
  std::string dir, file;
  SplitPath(path, dir, file);
  return ReadFile(dir, file);
}

std::string FileInOut::ReadFile(const std::string& dirPath, const std::string& filePath) {
  // A read-only run (the progress dump) creates nothing: a missing folder or file is just no saved state.
  const bool create = !engine::Files::IsReadOnly();
  const std::string full = dirPath + filePath;
  if (!create && !engine::Files::Exists(full)) return {};
  if (!dirPath.empty() && !CheckDirectoryEnable(dirPath, create)) {
    engine::Log::Errorf("FileInOut: cannot create folder {}", dirPath);
    return {};
  }
  if (!engine::Files::Exists(full)) {
    // A first launch: start the file empty so the next launch finds it. Nothing is replaced here, so a
    // plain exclusive create is enough (a lost empty file is simply created again).
    const int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0)
      ::close(fd);
    else if (errno != EEXIST)
      engine::Log::Errorf("FileInOut: cannot create {}: {}", full, std::strerror(errno));
    return {};
  }
  auto text = engine::Files::ReadText(full);
  if (!text) {
    // Unreadable (a folder in its place, no permission): treated as no saved state, and left as it is.
    engine::Log::Errorf("FileInOut: cannot read {}", full);
    return {};
  }
  return *text;
}

bool FileInOut::WriteFile(const std::string& path, const std::string& strWrite) {
  std::string dir, file;
  SplitPath(path, dir, file);
  return WriteFile(dir, file, strWrite);
}

bool FileInOut::WriteFile(const std::string& dirPath, const std::string& filePath,
                          const std::string& strWrite) {
  if (!dirPath.empty() && !CheckDirectoryEnable(dirPath, true)) {
    engine::Log::Errorf("FileInOut: cannot create folder {}", dirPath);
    return false;
  }
  std::string error;
  if (!engine::Files::WriteTextAtomic(dirPath + filePath, strWrite, &error)) {
    engine::Log::Error("FileInOut: save failed, previous file kept: " + error);
    return false;
  }
  return true;
}

bool FileInOut::CheckDirectoryEnable(const std::string& dirPath, bool isCreate) {
  std::string dir = dirPath;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (engine::Files::IsDirectory(dir)) return true;
  if (!isCreate) return false;
  return engine::Files::MakeDirectories(dir);
}
