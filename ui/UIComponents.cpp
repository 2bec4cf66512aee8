/*
 * Connects component names used in view templates to C++ classes, each with a function that reads
 * the component's JSON properties. Those readers share one contract: return true on success, or
 * put a message in the error string and return false. Most classes take no properties and use
 * NoProperties; the rest combine a check of the allowed keys with ReadSprites or the scroll row's
 * own reader. RegisterUIComponents has to run before a template that names one of these classes is
 * built.
 */
#include "ui/UIComponents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "play/PlayComponents.h"
#include "ui/DiceRollFrames.h"
#include "ui/LoadingScreen.h"
#include "ui/PopupAchievementReward.h"
#include "ui/PopupClearDaily.h"
#include "ui/PopupDailyBonus.h"
#include "ui/PopupHintVideo.h"
#include "ui/PopupNotice.h"
#include "ui/PopupNoticeDaily.h"
#include "ui/PopupNoticeHint.h"
#include "ui/PopupNoticeTheme.h"
#include "ui/PopupOption.h"
#include "ui/PopupPause.h"
#include "ui/PopupQuit.h"
#include "ui/PopupResultClearHintStage.h"
#include "ui/PopupResultClearStage.h"
#include "ui/PopupResultClearTheme.h"
#include "ui/PopupReward.h"
#include "ui/SceneAchievementList.h"
#include "ui/SceneDailyList.h"
#include "ui/SceneStageList.h"
#include "ui/SceneThemeList.h"
#include "ui/SceneTitle.h"
#include "ui/ScrollAchievementItem.h"
#include "ui/ScrollDailyItem.h"
#include "ui/ScrollStageItem.h"
#include "ui/ScrollThemeItem.h"
#include "ui/StageItem.h"
#include "ui/TermsEU.h"
#include "ui/TermsKR.h"

namespace {

using nlohmann::json;

bool ApplyClearStage(PopupResultClearStage& popup, const json& p, std::string& e) {
  if (!engine::props::OnlyKeys(p, {"exclamations"}, e)) return false;
  // Without the key the popup keeps the sprites it already has; an empty list, by contrast, clears
  // them.
  if (!p.contains("exclamations")) return true;
  const json& list = p.at("exclamations");
  // The comma expression stores the message first and then yields false, so error and result are
  // set in one statement.
  if (!list.is_array()) return (e = "exclamations must be a list of sprite names"), false;
  popup.m_array_sprite_exclamations.clear();
  for (const json& s : list) {
    if (!s.is_string()) return (e = "exclamations must be a list of sprite names"), false;
    popup.m_array_sprite_exclamations.push_back(s.get<std::string>());
  }
  return true;
}

// A list of sprite names under `key`, into a vector or a fixed array (which it must fill).
template <class List>
bool ReadSprites(const json& p, const char* key, List& out, std::string& e) {
  // A missing key is not an error: the component's own defaults stay in place.
  if (!p.contains(key)) return true;
  const json& list = p.at(key);
  if (!list.is_array()) return (e = std::string(key) + " must be a list of sprite names"), false;
  // The names are gathered in a temporary list first, so a wrong entry or a wrong count leaves the
  // component's sprites as they were.
  std::vector<std::string> names;
  for (const json& s : list) {
    if (!s.is_string()) return (e = std::string(key) + " must be a list of sprite names"), false;
    names.push_back(s.get<std::string>());
  }
  // Has to be decided at compile time, since a std::array cannot be assigned from a vector and a
  // plain if would compile both branches for either type.
  if constexpr (std::is_same_v<List, std::vector<std::string>>) {
    out = std::move(names);
  } else {
    // The count must match exactly. For StageItem's array of three, a list of two names fails with
    // "back_sprites must name 3 sprites".
    if (names.size() != out.size())
      return (e = std::string(key) + " must name " + std::to_string(out.size()) + " sprites"), false;
    std::copy(names.begin(), names.end(), out.begin());
  }
  return true;
}

// Works for any screen class with an m_sprite_title list. The && stops at the first failure, so an
// unexpected key is reported before any sprite is read and its message is not overwritten.
template <class T>
bool ReadTitleSprites(T& screen, const json& p, std::string& e) {
  return engine::props::OnlyKeys(p, {"title_sprites"}, e) &&
         ReadSprites(p, "title_sprites", screen.m_sprite_title, e);
}

// The empty key list turns any property in the template into an error, so a misspelled or
// misplaced setting is reported instead of ignored. The component itself is not touched.
template <class T>
bool NoProperties(T&, const json& p, std::string& e) {
  return engine::props::OnlyKeys(p, {}, e);
}

}  // namespace

void RegisterUIComponents() {
  using engine::ComponentRegistry;
  // Stands before the guard and so runs on every call, even when the classes below are already
  // registered.
  RegisterPlayComponents();  // the engine's, the toolkit's and stage play's, which the screens also use
  // One name answers for the whole set, which is registered in a single pass. It must stay the
  // name of a class registered below; otherwise the guard would never stop a second pass.
  if (ComponentRegistry::IsRegistered("PopupResultClearStage")) return;
  // The string is what a template writes. For screens and popups it is also the class name
  // UIManager uses to find the template and to recognise a cached instance.
  ComponentRegistry::RegisterType<PopupResultClearStage>("PopupResultClearStage", ApplyClearStage);
  ComponentRegistry::RegisterType<PopupResultClearHintStage>("PopupResultClearHintStage",
                                                             NoProperties<PopupResultClearHintStage>);
  ComponentRegistry::RegisterType<PopupResultClearTheme>("PopupResultClearTheme",
                                                         NoProperties<PopupResultClearTheme>);
  ComponentRegistry::RegisterType<SceneThemeList>("SceneThemeList", ReadTitleSprites<SceneThemeList>);
  ComponentRegistry::RegisterType<SceneStageList>("SceneStageList", ReadTitleSprites<SceneStageList>);
  // The key check and the row's ReadProperties see the same JSON object, so a key meant for the
  // shared reader must be allowed here as well.
  ComponentRegistry::RegisterType<ScrollThemeItem>(
      "ScrollThemeItem", [](ScrollThemeItem& row, const json& p, std::string& e) {
        return engine::props::OnlyKeys(p, {"identifier"}, e) &&
               QxBase::Custom_Scrollrect_Item::ReadProperties(row, p, e);
      });
  // "ad_sprites" appears twice, once as an allowed key and once for reading; a key given only to
  // ReadSprites would be rejected before it was read.
  ComponentRegistry::RegisterType<ScrollStageItem>(
      "ScrollStageItem", [](ScrollStageItem& row, const json& p, std::string& e) {
        return engine::props::OnlyKeys(p, {"identifier", "ad_sprites"}, e) &&
               QxBase::Custom_Scrollrect_Item::ReadProperties(row, p, e) &&
               ReadSprites(p, "ad_sprites", row.m_array_sptite_ads, e);
      });
  // Names are copied by position, so the template must list them in the array's order: closed,
  // open, cleared.
  ComponentRegistry::RegisterType<StageItem>("StageItem", [](StageItem& item, const json& p, std::string& e) {
    return engine::props::OnlyKeys(p, {"back_sprites"}, e) &&
           ReadSprites(p, "back_sprites", item.m_array_sprite_back, e);
  });
  // To give one of the following classes a property, replace NoProperties with a reader that
  // allows the new key.
  ComponentRegistry::RegisterType<LoadingScreen>("LoadingScreen", NoProperties<LoadingScreen>);
  ComponentRegistry::RegisterType<SceneTitle>("SceneTitle", NoProperties<SceneTitle>);
  ComponentRegistry::RegisterType<PopupNotice>("PopupNotice", NoProperties<PopupNotice>);
  ComponentRegistry::RegisterType<PopupNoticeTheme>("PopupNoticeTheme", NoProperties<PopupNoticeTheme>);
  ComponentRegistry::RegisterType<PopupHintVideo>("PopupHintVideo", NoProperties<PopupHintVideo>);
  ComponentRegistry::RegisterType<PopupNoticeHint>("PopupNoticeHint", NoProperties<PopupNoticeHint>);
  ComponentRegistry::RegisterType<PopupDailyBonus>("PopupDailyBonus", NoProperties<PopupDailyBonus>);
  ComponentRegistry::RegisterType<PopupOption>("PopupOption", NoProperties<PopupOption>);
  ComponentRegistry::RegisterType<PopupPause>("PopupPause", NoProperties<PopupPause>);
  ComponentRegistry::RegisterType<PopupQuit>("PopupQuit", NoProperties<PopupQuit>);
  // The two consent pages are built by their own scene functions, which call this function first
  // and do not go through UIManager.
  ComponentRegistry::RegisterType<TermsEU>("TermsEU", NoProperties<TermsEU>);
  ComponentRegistry::RegisterType<TermsKR>("TermsKR", NoProperties<TermsKR>);
  ComponentRegistry::RegisterType<DiceRollFrames>("DiceRollFrames", NoProperties<DiceRollFrames>);
  ComponentRegistry::RegisterType<SceneDailyList>("SceneDailyList", NoProperties<SceneDailyList>);
  ComponentRegistry::RegisterType<ScrollDailyItem>(
      "ScrollDailyItem", [](ScrollDailyItem& row, const json& p, std::string& e) {
        return engine::props::OnlyKeys(p, {"identifier"}, e) &&
               QxBase::Custom_Scrollrect_Item::ReadProperties(row, p, e);
      });
  ComponentRegistry::RegisterType<PopupNoticeDaily>("PopupNoticeDaily", NoProperties<PopupNoticeDaily>);
  ComponentRegistry::RegisterType<PopupClearDaily>("PopupClearDaily", NoProperties<PopupClearDaily>);
  ComponentRegistry::RegisterType<SceneAchievementList>("SceneAchievementList",
                                                        NoProperties<SceneAchievementList>);
  ComponentRegistry::RegisterType<ScrollAchievementItem>(
      "ScrollAchievementItem", [](ScrollAchievementItem& row, const json& p, std::string& e) {
        return engine::props::OnlyKeys(p, {"identifier"}, e) &&
               QxBase::Custom_Scrollrect_Item::ReadProperties(row, p, e);
      });
  ComponentRegistry::RegisterType<PopupAchievementReward>("PopupAchievementReward",
                                                          NoProperties<PopupAchievementReward>);
  // A popup opened through UIManager::PopupClassName needs its name here too, spelled the same in
  // both places.
  ComponentRegistry::RegisterType<PopupReward>("PopupReward", NoProperties<PopupReward>);
}
