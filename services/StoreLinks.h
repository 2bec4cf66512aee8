#pragma once
// The addresses the game opens outside itself: store pages, the makers' developer page and the privacy
// page. They are build configuration, kept here in one place; each is opened with engine::Device::OpenUrl,
// which takes web (https) and store (market) addresses only.
namespace store_links {

// This game's store page, for rating (store scheme) and as the shared text (web form).
inline constexpr const char* kGameRating = "market://details?id=com.hexfit.puzzle";
inline constexpr const char* kGameWeb = "https://play.google.com/store/apps/details?id=com.hexfit.puzzle";
// The makers' page of their other games: the title's more-games button, then the quit popup's.
inline constexpr const char* kDeveloperPage = "market://dev?id=hexfit.games";
inline constexpr const char* kDeveloperPageWeb = "https://play.google.com/store/apps/dev?id=hexfit.games";
// The two sibling games advertised in the stage list (IN_HOUSE_ADS_TYPE LANTERN and ORCHARD).
inline constexpr const char* kLantern = "market://details?id=com.hexfit.lantern";
inline constexpr const char* kOrchard = "market://details?id=com.hexfit.orchard";
// The privacy policy page of the EU consent screen.
inline constexpr const char* kPrivacyPolicy = "https://hexfit.games/privacy";

}  // namespace store_links
