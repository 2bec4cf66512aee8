/*
 * Keeps one share callback for the whole process and passes title and text to it, returning the
 * callback's own answer.
 */
#include "services/ShareClass.h"

#include <utility>

#include "engine/base/Log.h"

namespace {
// Built on first use, so a sheet can be installed during static initialisation.
ShareClass::ShareSheet& Sheet() {
  static ShareClass::ShareSheet sheet;
  return sheet;
}
}  // namespace

void ShareClass::SetShareSheet(ShareSheet sheet) {
  Sheet() = std::move(sheet);
}

bool ShareClass::ShareAndroidText(const std::string& title, const std::string& text) {
  if (!Sheet()) {
    engine::Log::Error("Share: this platform has no share sheet");
    return false;
  }
  const bool taken = Sheet()(title, text);
  engine::Log::Infof("Share: {} ({})", taken ? "handed to the share sheet" : "the share sheet refused it",
                     text);
  return taken;
}
