#pragma once
// Whole-text-file access for the save files. Reads create what is missing (the folder, an empty file), so a
// first launch sees empty files; writes replace a file atomically (temporary file, sync, rename), so a crash
// mid-write leaves the previous content readable.
#include <string>

class FileInOut {
 public:
  // Splits `path` at '/' and '\\' into its folder (pieces joined with '/', a leading '/' kept) and file name.
  static std::string ReadFile(const std::string& path);
  static std::string ReadFile(const std::string& dirPath, const std::string& filePath);
  // False when the file could not be replaced (the old content stays; the reason is logged).
  static bool WriteFile(const std::string& path, const std::string& strWrite);
  static bool WriteFile(const std::string& dirPath, const std::string& filePath, const std::string& strWrite);
  static bool CheckDirectoryEnable(const std::string& dirPath, bool isCreate);

  // The folder part and the file part of a path, as ReadFile(path) splits it.
  static void SplitPath(const std::string& path, std::string& dirPath, std::string& filePath);
};
