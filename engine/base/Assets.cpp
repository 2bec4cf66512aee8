/*
 * Turns extensionless asset paths into real paths by trying each root folder and then an optional
 * package reached through callbacks, and loads text along the same route. Roots and package are
 * process-wide state, so both must be set before the first lookup. With no roots nothing is found,
 * not even in the package, since its paths are built from a root too.
 */
#include "engine/base/Assets.h"

#include "engine/base/Files.h"

namespace engine {
namespace {
std::vector<std::string>& RootsSlot() {
  static std::vector<std::string> roots;
  return roots;
}
Assets::Package& PackageSlot() {
  static Assets::Package package;
  return package;
}
}  // namespace

void Assets::SetRoots(std::vector<std::string> roots) {
  RootsSlot() = std::move(roots);
}

const std::vector<std::string>& Assets::Roots() {
  return RootsSlot();
}

std::optional<std::string> Assets::Resolve(std::string_view asset_path,
                                           std::initializer_list<std::string_view> extensions) {
  // An asset path never climbs out of its root.
  if (asset_path.empty() || asset_path.front() == '/' || asset_path.find("..") != std::string_view::npos)
    return std::nullopt;
  // The root is the outer loop: with ".json" before ".txt", x.txt in the first root wins over
  // x.json in the second.
  for (const auto& root : RootsSlot()) {
    for (auto ext : extensions) {
      std::string candidate = Files::Join(root, asset_path);
      candidate += ext;
      if (Files::Exists(candidate) && !Files::IsDirectory(candidate)) return candidate;
      if (PackageSlot().holds && PackageSlot().holds(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadText(std::string_view asset_path) {
  auto file = Resolve(asset_path, {".json", ".txt", ""});
  if (!file) return std::nullopt;
  if (auto text = Files::ReadText(*file)) return text;
  if (PackageSlot().read) return PackageSlot().read(*file);
  return std::nullopt;
}

void Assets::SetPackage(Package package) {
  PackageSlot() = std::move(package);
}

}  // namespace engine
