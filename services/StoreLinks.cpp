/*
 * Keeps a table of addresses, each with a built-in value that the configuration asset may replace.
 * The public getters go through Get, which loads the asset on first use unless Configure has
 * already run. Configure resets the whole table before applying its text, so nothing carries over
 * from an earlier call. The getters return references into the table, so a later Configure changes
 * what they refer to.
 */
#include "services/StoreLinks.h"

#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace StoreLinks {
namespace {

struct Link {
  const char* key;
  const char* built_in;
  std::string address;
};

Link g_links[] = {
    {"rating", "market://details?id=com.hexfit.puzzle", {}},
    {"store_web", "https://play.google.com/store/apps/details?id=com.hexfit.puzzle", {}},
    {"developer", "https://play.google.com/store/apps/dev?id=hexfit.games", {}},
    {"developer_quit", "market://search?q=pub:hexfit.games", {}},
    {"lantern", "market://details?id=com.hexfit.lantern", {}},
    {"orchard", "market://details?id=com.hexfit.orchard", {}},
    {"privacy", "https://hexfit.games/privacy", {}},
};
// Indexes g_links by position, so both must keep the same order.
enum Index { RATING, STORE_WEB, DEVELOPER, DEVELOPER_QUIT, LANTERN, ORCHARD, PRIVACY };
bool g_configured = false;

// Only the schemes the device opens, and no spaces, quotes or control characters.
bool Openable(std::string_view address) {
  bool scheme = false;
  // The size must exceed the prefix, so a scheme with nothing after it is refused. The comparison
  // is case-sensitive.
  for (std::string_view s : {"https://", "http://", "market://"})
    scheme |= address.size() > s.size() && address.substr(0, s.size()) == s;
  if (!scheme) return false;
  // The cast keeps bytes of 0x80 and above from turning negative where char is signed, which would
  // refuse them as control characters.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`' || c == 0x7F) return false;
  return true;
}

const std::string& Get(Index index) {
  if (!g_configured) {
    if (auto text = engine::Assets::LoadText(kAssetPath)) {
      Configure(*text);
    } else {
      engine::Log::Errorf("StoreLinks: {} missing; the built-in addresses are used", kAssetPath);
      // An empty object overrides nothing and marks the table configured, so the missing asset is
      // logged once, not at each call.
      Configure("{}");
    }
  }
  return g_links[index].address;
}

}  // namespace

void Configure(std::string_view text) {
  g_configured = true;
  for (Link& link : g_links) link.address = link.built_in;
  const nlohmann::json j = engine::ParseJson(text);
  if (!j.is_object()) {
    engine::Log::Errorf("StoreLinks: {} is not a JSON object; the built-in addresses are used", kAssetPath);
    return;
  }
  for (Link& link : g_links) {
    // An absent key keeps its built-in address without a log line; only a present but unusable
    // value is reported.
    auto it = j.find(link.key);
    if (it == j.end()) continue;
    if (it->is_string() && Openable(it->get<std::string>())) {
      link.address = it->get<std::string>();
    } else {
      engine::Log::Errorf("StoreLinks: {} is not an http, https or market address; the built-in one is used",
                          link.key);
    }
  }
}

const std::string& RatingPage() {
  return Get(RATING);
}
const std::string& StorePageWeb() {
  return Get(STORE_WEB);
}
const std::string& DeveloperPage() {
  return Get(DEVELOPER);
}
const std::string& DeveloperPageQuit() {
  return Get(DEVELOPER_QUIT);
}
const std::string& LanternPage() {
  return Get(LANTERN);
}
const std::string& OrchardPage() {
  return Get(ORCHARD);
}
const std::string& PrivacyPage() {
  return Get(PRIVACY);
}

}  // namespace StoreLinks
