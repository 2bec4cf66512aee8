#pragma once
// Which consent the player must still give before the game starts: the Korean terms for players in
// Korea, the EU consent for players in the listed European countries. Each consent, once given, is kept
// under its own preference key and never asked again on that device.
#include <array>
#include <string_view>

#include "engine/scene/Component.h"

class TermsManager : public engine::Component {
 public:
  static constexpr std::string_view m_keyTermsKR = "QP_HEXA_TERMS_KR";
  static constexpr std::string_view m_keyTermsEU = "QP_HEXA_TERMS_EU";
  static constexpr std::array<std::string_view, 28> m_arrayEUCountryCode = {
      "GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK",
      "SI", "IE", "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

  // The device's country (upper case, from the locale or --country) is Korea / a listed country, and
  // that consent has not been given yet.
  static bool IsNeedToAcceptTermsKR();
  static bool IsNeedToAcceptTermsEU();
  static void AcceptTermsKR();
  static void AcceptTermsEU();
  // Loads the loading scene "Intro" from a consent page. A tap is handled outside the frame, where a scene
  // switch would free the page under its own handler, so the switch waits for the next frame.
  static void LoadIntro(engine::Component* page);
};
