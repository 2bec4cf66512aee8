/*
 * Finds the clip and controller files on disk and runs each through the ordinary loaders, so the
 * check has no format rules of its own. Problems are gathered by listening to the log: error lines
 * written while the sink is in place become the result. Paths go into sorted sets first, so one
 * found under several roots is tried once and the order is stable.
 */
#include "engine/anim/AnimCheck.h"

#include <dirent.h>

#include <memory>
#include <set>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::string_view kClipSuffix = ".anim.json";
constexpr std::string_view kControllerSuffix = ".animator.json";

// Strictly longer, so a file named just ".anim.json" does not count as a clip with an empty path.
bool EndsWith(const std::string& name, std::string_view suffix) {
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Asset paths (without suffix) of the files below `root` ending in each suffix.
void Collect(const std::string& root, const std::string& rel, std::set<std::string>& clips,
             std::set<std::string>& controllers) {
  const std::string dir = rel.empty() ? root : Files::Join(root, rel);
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string child = rel.empty() ? name : rel + "/" + name;
    if (Files::IsDirectory(Files::Join(root, child)))
      Collect(root, child, clips, controllers);
    else if (EndsWith(name, kControllerSuffix))
      controllers.insert(child.substr(0, child.size() - kControllerSuffix.size()));
    else if (EndsWith(name, kClipSuffix))
      clips.insert(child.substr(0, child.size() - kClipSuffix.size()));
  }
  closedir(d);
}

}  // namespace

std::vector<std::string> CheckAnimationAssets() {
  std::set<std::string> clips, controllers;
  for (const std::string& root : Assets::Roots()) Collect(root, "", clips, controllers);
  std::vector<std::string> problems;
  // The sink writes into the local vector, so it has to be removed before this function returns.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) problems.emplace_back(line);
  });
  AnimClip::ClearCache();  // read the files as they are now
  for (const std::string& path : clips) AnimClip::Load(path);
  // Failed clips are not cached, so a broken clip named by a controller is reported again here,
  // followed by the controller's own error.
  for (const std::string& path : controllers) {
    Node holder("AnimatorCheck");
    holder.AddComponent<Animator>()->LoadController(path);
  }
  Log::RemoveSink(sink);
  return problems;
}

}  // namespace engine
