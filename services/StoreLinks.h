#pragma once
// The addresses the game opens or shares: our store page, our developer page and the two sibling games.
// They leave the game; nothing is recorded.
namespace StoreLinks {

// This app's store page for rating (store scheme) and for sharing (web form).
inline constexpr const char* kRatingPage = "market://details?id=com.hexfit.puzzle";
inline constexpr const char* kStorePageWeb =
    "https://play.google.com/store/apps/details?id=com.hexfit.puzzle";
// Our developer page: the title screen's more-games button and the quit popup's.
inline constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/dev?id=hexfit.games";
inline constexpr const char* kDeveloperPageQuit = "market://search?q=pub:hexfit.games";
// The privacy policy that the EU consent page links to.
inline constexpr const char* kPrivacyPolicy = "https://hexfit.games/privacy";
// The sibling games of the stage list's advert rows.
inline constexpr const char* kLanternPage = "market://details?id=com.hexfit.lantern";
inline constexpr const char* kOrchardPage = "market://details?id=com.hexfit.orchard";

}  // namespace StoreLinks
