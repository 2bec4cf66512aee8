/*
 * Sends a text through a replaceable share function and turns the outcome into a log line, a
 * notice where needed and a bool. Both hooks live in function-level statics, built on first use,
 * so they can be set at any point before a share.
 */
#include "services/ShareClass.h"

#include <utility>

#include "engine/base/Log.h"
#include "services/ShareNotice.h"

namespace {
ShareClass::ShareSheet& Sheet() {
  static ShareClass::ShareSheet sheet;
  return sheet;
}
std::function<std::string()>& CopiedMessage() {
  static std::function<std::string()> message;
  return message;
}
}  // namespace

void ShareClass::SetShareSheet(ShareSheet sheet) {
  Sheet() = std::move(sheet);
}

void ShareClass::SetCopiedMessage(std::function<std::string()> message) {
  CopiedMessage() = std::move(message);
}

bool ShareClass::ShareAndroidText(const std::string& title, const std::string& text) {
  using Outcome = engine::Device::ShareOutcome;
  const Outcome outcome = Sheet() ? Sheet()(title, text) : engine::Device::ShareText(title, text);
  switch (outcome) {
    case Outcome::SHARE_SHEET:
      engine::Log::Infof("Share: handed to the share sheet ({})", text);
      return true;
    case Outcome::CLIPBOARD: {
      engine::Log::Infof("Share: copied to the clipboard ({})", text);
      // Asked for at each share, so the wording can change during a run. A missing function and an
      // empty answer both lead to the English text.
      const std::string message = CopiedMessage() ? CopiedMessage()() : std::string();
      ShareNotice::Show(message.empty() ? "Link copied to the clipboard" : message);
      return true;
    }
    default:
      engine::Log::Errorf("Share: the platform did not take the text ({})", text);
      return false;
  }
}
