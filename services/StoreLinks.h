#pragma once
// The addresses the game opens or shares: our store page, our developer page, the two sibling games and
// the privacy policy. They come from the configuration asset "Config/StoreLinks"
// (assets/Config/StoreLinks.json), read once on first use; a key that is missing, or an address that is
// not http, https or the store's market scheme, keeps the built-in address (logged). They leave the game;
// nothing is recorded.
#include <string>
#include <string_view>

namespace StoreLinks {

inline constexpr const char* kAssetPath = "Config/StoreLinks";

// This app's store page for rating (store scheme) and for sharing (web form).
const std::string& RatingPage();
const std::string& StorePageWeb();
// Our developer page: the title screen's more-games button and the quit popup's.
const std::string& DeveloperPage();
const std::string& DeveloperPageQuit();
// The sibling games of the stage list's advert rows.
const std::string& LanternPage();
const std::string& OrchardPage();
// The privacy policy page of the consent screen.
const std::string& PrivacyPage();

// Reads the asset's text over the built-in addresses (tests; the first use reads the asset itself).
void Configure(std::string_view text);

}  // namespace StoreLinks
