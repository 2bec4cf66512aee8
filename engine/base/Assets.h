#pragma once
// Assets by path without extension ("Tables/info" -> <root>/Tables/info.json). Several roots are searched
// in order (the baked build output first, then the source assets). A missing asset is reported to the
// caller (nullopt), never a crash; the caller logs what it must.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
 public:
  static void SetRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& Roots();

  // The file of an asset path: tries each root with each extension in order ("" = the path as given).
  static std::optional<std::string> Resolve(std::string_view asset_path,
                                            std::initializer_list<std::string_view> extensions);
  // A text asset (.json, then .txt, then the path as given).
  static std::optional<std::string> LoadText(std::string_view asset_path);

  // Assets packed inside the app (the Android APK) rather than lying in folders: the platform layer says
  // which paths the package holds and reads them. Files in the roots' folders still come first.
  struct Package {
    std::function<bool(const std::string& path)> holds;
    std::function<std::optional<std::string>(const std::string& path)> read;
  };
  static void SetPackage(Package package);
};

}  // namespace engine
