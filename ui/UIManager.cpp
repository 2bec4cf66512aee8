/*
 * Opens, caches, hides and orders the screens and popups of the main scene. An enum value or a
 * type becomes a class name, the name is looked up in the cache, and only a miss builds the
 * template, which is then kept inactive under its root until it is activated. Hiding keeps the
 * instance cached and only takes it off the open list. The open lists are ordered with the latest
 * at the end, which the back key relies on; the roots must be set before anything is loaded.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "services/AdManager.h"

namespace {

// Erases the first match and ignores an absent item. One match is enough because the Add functions
// remove an entry before appending it, so a list holds no duplicates.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// A template is built detached and joins the tree inactive: its creation and show hooks run when it is
// first activated, in that order.
engine::Node* Place(std::unique_ptr<engine::Node> built, engine::Node* root) {
  built->SetActive(false);
  // Ownership moves to the root here, so later steps use the pointer AddChild returns.
  engine::Node* n = root->AddChild(std::move(built));
  n->SetLocalPosition({0, 0});
  n->SetLocalScale(1);
  return n;
}

// The run-time class, exactly ("SceneInGame" for a SceneInGame, never for a subclass of it).
bool IsClass(const engine::Component* c, std::string_view class_name) {
  // typeid on a dereferenced pointer gives the object's dynamic class, so c must not be null: that
  // would throw std::bad_typeid.
  return engine::ShortTypeName(typeid(*c)) == class_name;
}

}  // namespace

const char* UIManager::SceneClassName(SCENE_TYPE type) {
  switch (type) {
    case SCENE_TYPE::TITLE:
      return "SceneTitle";
    case SCENE_TYPE::THEME_LIST:
      return "SceneThemeList";
    case SCENE_TYPE::STAGE_LIST:
      return "SceneStageList";
    case SCENE_TYPE::DAILY_LIST:
      return "SceneDailyList";
    case SCENE_TYPE::QUEST_LIST:
      return "SceneAchievementList";
    case SCENE_TYPE::INGAME:
      return "SceneInGame";
    case SCENE_TYPE::NONE:
      break;
  }
  return nullptr;
}

const char* UIManager::PopupClassName(POPUP_TYPE type) {
  // Indexed by the enum's numeric value, so the order must follow POPUP_TYPE: value 5 gives
  // "PopupPause". A new popup needs its name at the matching position and a higher upper bound in
  // the check below.
  static const char* const names[] = {nullptr,
                                      "PopupNotice",
                                      "PopupQuit",
                                      "PopupNoticeDaily",
                                      "PopupReward",
                                      "PopupPause",
                                      "PopupOption",
                                      "PopupHintVideo",
                                      "PopupNoticeHint",
                                      "PopupResultClearStage",
                                      "PopupResultClearHintStage",
                                      "PopupResultClearTheme",
                                      "PopupClearDaily",
                                      "PopupDailyBonus",
                                      "PopupNoticeTheme",
                                      "PopupAchievementReward"};
  const int i = static_cast<int>(type);
  return i >= 1 && i <= 15 ? names[i] : nullptr;
}

UIManager::UIManager() {
  // Only the instance the singleton reports as its own is published, so an extra manager does not
  // take over the bridge.
  if (Existing() == this) play_bridge::SetScreens(&m_play_screens);
}

UIManager::~UIManager() {
  // Clears the bridge only while it still points at this object's member, which is about to be
  // destroyed; a registration made by another manager is left alone.
  if (play_bridge::Screens() == &m_play_screens) play_bridge::SetScreens(nullptr);
}

// ---- Screens ----

void UIManager::Init() {
  // Must run before the in-game screen is first opened: with it in the cache, GetSceneByName finds
  // it and never tries a template. Calling Init again adds nothing.
  if (m_scene_in_game_base && std::find(m_list_cached_scene.begin(), m_list_cached_scene.end(),
                                        m_scene_in_game_base) == m_list_cached_scene.end())
    m_list_cached_scene.push_back(m_scene_in_game_base);
}

void UIManager::OpenScene(SCENE_TYPE type) {
  // A screen that cannot be built (its template is missing) opens nothing and the current screen stays,
  // so the player is never left on a bare background.
  if (const char* name = SceneClassName(type); name && !GetSceneByName(name, true)) return;
  // The current type is updated before the old screen is hidden, so code run by hiding or showing
  // already sees the new values. Reopening the current type hides it and shows it again. NONE
  // closes the previous screen and opens nothing.
  const SCENE_TYPE previous = m_scene_current;
  m_scene_pre = previous;
  m_scene_current = type;
  CloseScene(previous);
  switch (type) {
    case SCENE_TYPE::TITLE:
      OpenSceneByName(SceneClassName(type));
      if (m_obj_background_mode) m_obj_background_mode->SetActive(false);
      break;
    case SCENE_TYPE::THEME_LIST:
    case SCENE_TYPE::STAGE_LIST:
    case SCENE_TYPE::DAILY_LIST:
    case SCENE_TYPE::QUEST_LIST:
    case SCENE_TYPE::INGAME:
      OpenSceneByName(SceneClassName(type));
      if (m_obj_background_mode) m_obj_background_mode->SetActive(true);
      break;
    case SCENE_TYPE::NONE:
      break;
  }
}

// Does not hide the previous screen or update m_scene_current; OpenScene(SCENE_TYPE) does both
// before calling this.
SceneBase* UIManager::OpenSceneByName(std::string_view class_name) {
  SceneBase* scene = GetSceneByName(class_name, true);
  if (!scene) return nullptr;
  scene->node()->SetActive(true);  // the screen's show code runs here
  scene->node()->SetAsLastSibling();
  AddOpenSceneList(scene);
  // The change is counted before the ad is requested. Without an ad manager the screen opens just
  // the same.
  if (DataManager::Instance().ads) {
    DataManager::Instance().ads->AddChangeSceneCount();
    DataManager::Instance().ads->ShowInterstitialAds(AdManager::INTERSTITIAL_TYPE::INTERSTITIAL);
  }
  return scene;
}

// A screen built here is cached at once, so when OpenScene first checks that it can be built,
// OpenSceneByName then gets that same instance.
SceneBase* UIManager::GetSceneByName(std::string_view class_name, bool isCreate) {
  for (SceneBase* s : m_list_cached_scene)
    if (IsClass(s, class_name)) return s;
  if (!isCreate) return nullptr;
  return LoadScene(fmt::format("Scene/{0}", class_name));
}

SceneBase* UIManager::LoadScene(const std::string& path) {
  if (!m_trans_scene_root || !engine::Templates::Exists(path)) {
    engine::Log::Error("No Resources = " + path);
    return nullptr;
  }
  std::unique_ptr<engine::Node> built = engine::Templates::Build(path);
  // The component pointer is taken while built still owns the node. Moving the unique_ptr does not
  // move the node, so the pointer stays valid after Place; if there is no component, the node is
  // freed on return.
  SceneBase* scene = built ? built->GetComponent<SceneBase>() : nullptr;
  if (!scene) {
    engine::Log::Error("No Resources = " + path + " (no screen component on its root)");
    return nullptr;
  }
  Place(std::move(built), m_trans_scene_root);
  m_list_cached_scene.push_back(scene);
  return scene;
}

// Looks up without creating, so closing a screen that was never opened does not build it.
void UIManager::CloseScene(SCENE_TYPE type) {
  if (const char* name = SceneClassName(type)) CloseScene(GetSceneByName(name, false));
}

void UIManager::CloseScene(SceneBase* scene) {
  if (!scene) return;
  scene->node()->SetAsFirstSibling();
  scene->node()->SetActive(false);
  RemoveOpenSceneList(scene);
}

// Removing first moves a screen that is already listed to the end: adding A to [A, B] gives [B,
// A].
void UIManager::AddOpenSceneList(SceneBase* scene) {
  RemoveFrom(m_list_open_scene, scene);
  m_list_open_scene.push_back(scene);
}

void UIManager::RemoveOpenSceneList(SceneBase* scene) {
  RemoveFrom(m_list_open_scene, scene);
}

void UIManager::ChangeBackground(BACKGROUND_TYPE type) {
  if (m_obj_background_mode) m_obj_background_mode->SetActive(type == BACKGROUND_TYPE::MODE);
}

// ---- Popups ----

void UIManager::OpenPopup(POPUP_TYPE type) {
  if (const char* name = PopupClassName(type)) OpenPopupByName(name);
}

PopupBase* UIManager::OpenPopupByName(std::string_view class_name) {
  PopupBase* popup = GetPopupByName(class_name, true);
  if (!popup) return nullptr;
  // Already showing: only brought to the top; its show hook does not run again.
  if (!popup->node()->IsActiveSelf()) popup->node()->SetActive(true);
  popup->node()->SetAsLastSibling();
  AddOpenPopupList(popup);
  // Runs last because the backdrop's place depends on the new sibling order and its visibility on
  // the open list.
  ChangeBackSibiling();
  return popup;
}

PopupBase* UIManager::GetPopupByName(std::string_view class_name, bool isCreate) {
  for (PopupBase* p : m_list_cached_popup)
    if (IsClass(p, class_name)) return p;
  if (!isCreate) return nullptr;
  return LoadPopup(fmt::format("Popup/{0}", class_name));
}

PopupBase* UIManager::LoadPopup(const std::string& path) {
  if (!m_trans_popup_root || !engine::Templates::Exists(path)) {
    engine::Log::Error("No Resources = " + path);
    return nullptr;
  }
  std::unique_ptr<engine::Node> built = engine::Templates::Build(path);
  PopupBase* popup = built ? built->GetComponent<PopupBase>() : nullptr;
  if (!popup) {
    engine::Log::Error("No Resources = " + path + " (no popup component on its root)");
    return nullptr;
  }
  Place(std::move(built), m_trans_popup_root);
  m_list_cached_popup.push_back(popup);
  return popup;
}

void UIManager::ClosePopup(POPUP_TYPE type) {
  if (const char* name = PopupClassName(type)) ClosePopup(GetPopupByName(name, false));
}

// Only asks the popup to close; hiding it and taking it off the open list happen in EndClose.
void UIManager::ClosePopup(PopupBase* popup) {
  // A kept popup that is not showing has nothing to close.
  if (popup && popup->node()->IsActiveSelf()) popup->Close();
}

// The popup goes to the bottom of the sibling order and off the list before the backdrop is
// refreshed, so the backdrop ends up behind the next open popup or hidden if none is left.
void UIManager::EndClose(PopupBase* popup) {
  if (!popup) return;
  popup->node()->SetAsFirstSibling();
  popup->node()->SetActive(false);
  RemoveOpenPopupList(popup);
  ChangeBackSibiling();
}

void UIManager::AddOpenPopupList(PopupBase* popup) {
  RemoveFrom(m_list_open_popup, popup);
  m_list_open_popup.push_back(popup);
}

void UIManager::RemoveOpenPopupList(PopupBase* popup) {
  RemoveFrom(m_list_open_popup, popup);
}

bool UIManager::isOpenPopup(POPUP_TYPE type) const {
  const char* name = PopupClassName(type);
  if (!name) return false;
  for (PopupBase* p : m_list_open_popup)
    if (IsClass(p, name)) return true;
  return false;
}

void UIManager::ChangeBackSibiling() {
  if (!m_trans_back) return;
  // The popup root holds the cached popups plus the backdrop. With three popups the children are 0
  // to 3, so index 2 is directly below the topmost one. The size is cast to int before
  // subtracting, since an unsigned 0 - 1 would wrap; max then turns -1 into 0.
  m_trans_back->SetSiblingIndex(std::max(0, int(m_list_cached_popup.size()) - 1));
  m_trans_back->SetActive(!m_list_open_popup.empty());
}

// ---- Fade and keys ----

void UIManager::ShowFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                              std::function<void()> onCompleteFadeOut) {
  // Without a fade object both callbacks run at once and in order, so work the caller placed in
  // them still happens.
  if (!fadeInOut) {
    if (onCompleteFadeIn) onCompleteFadeIn();
    if (onCompleteFadeOut) onCompleteFadeOut();
    return;
  }
  fadeInOut->node()->SetAsLastSibling();
  fadeInOut->ShowFadeInOut(fadetime, std::move(onCompleteFadeIn), std::move(onCompleteFadeOut));
}

void UIManager::IsAndroidBackKey() {
  // An open popup takes the key and the screen below does not receive it; with both lists empty
  // the key does nothing.
  if (!m_list_open_popup.empty()) {
    m_list_open_popup.back()->AndroidBackKey();
    return;
  }
  if (!m_list_open_scene.empty()) m_list_open_scene.back()->AndroidBackKey();
}
