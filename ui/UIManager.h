#pragma once
// Owns every full screen and every popup of the main scene. A screen or popup is built from its view
// template ("Scene/<class>", "Popup/<class>") the first time it is needed and then only shown and hidden.
// Keeps the open screens and popups (most recent last), puts the dim backdrop directly behind the topmost
// popup, runs the full-screen fade and routes the device back key to the topmost popup, or to the current
// screen when no popup is open.
//
// The in-game screen is placed in the main scene itself (BuildMainScene) and entered into the cache by
// Init, so it is never loaded from a template.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/SceneSingleton.h"
#include "kit/FadeInOut.h"
#include "kit/SceneBase.h"
#include "ui/PopupBase.h"
#include "ui/UIPlayScreens.h"

namespace engine {
class Node;
}
class SceneInGame;

class UIManager : public SceneSingleton<UIManager>, public IFadeStateReceiver {
 public:
  // Declared with the shared enumerations so stage play can name them (core/Enums.h).
  using SCENE_TYPE = ::SCENE_TYPE;
  using POPUP_TYPE = ::POPUP_TYPE;
  enum class BACKGROUND_TYPE { TITLE = 0, MODE = 1 };

  // The running instance answers stage play (play/PlayBridge.h) for as long as it lives.
  UIManager();
  ~UIManager() override;

  // Set up by BuildMainScene before the manager is first used.
  engine::Node* m_trans_scene_root = nullptr;
  engine::Node* m_trans_popup_root = nullptr;
  engine::Node* m_trans_back = nullptr;  // the backdrop: a child of the popup root
  std::vector<SceneBase*> m_list_open_scene;
  std::vector<SceneBase*> m_list_cached_scene;
  std::vector<PopupBase*> m_list_open_popup;
  std::vector<PopupBase*> m_list_cached_popup;
  SceneInGame* scene_in_game = nullptr;
  SceneBase* m_scene_in_game_base = nullptr;  // the same object as scene_in_game, as a screen
  FadeInOut* fadeInOut = nullptr;
  engine::Node* m_obj_background_mode = nullptr;
  SCENE_TYPE m_scene_current = SCENE_TYPE::NONE;
  SCENE_TYPE m_scene_pre = SCENE_TYPE::NONE;
  FADE_TYPE m_fade_type = FADE_TYPE::NONE;

  // The class names of the two tables ("SceneTitle", "PopupPause"); nullptr for NONE and unknown values.
  static const char* SceneClassName(SCENE_TYPE type);
  static const char* PopupClassName(POPUP_TYPE type);

  // Screens.
  void Init();
  void OpenScene(SCENE_TYPE type);
  template <class T>
  T* OpenScene() {
    return static_cast<T*>(OpenSceneByName(ClassName<T>()));
  }
  template <class T>
  SceneBase* GetScene(bool isCreate) {
    return GetSceneByName(ClassName<T>(), isCreate);
  }
  SceneBase* LoadScene(const std::string& path);
  void CloseScene(SCENE_TYPE type);
  template <class T>
  void CloseScene() {
    CloseScene(GetScene<T>(false));
  }
  void CloseScene(SceneBase* scene);
  void AddOpenSceneList(SceneBase* scene);
  void RemoveOpenSceneList(SceneBase* scene);
  void ChangeBackground(BACKGROUND_TYPE type);

  // Popups.
  void OpenPopup(POPUP_TYPE type);
  template <class T>
  T* OpenPopup() {
    return dynamic_cast<T*>(OpenPopupByName(ClassName<T>()));
  }
  template <class T>
  PopupBase* GetPopup(bool isCreate) {
    return GetPopupByName(ClassName<T>(), isCreate);
  }
  PopupBase* LoadPopup(const std::string& path);
  void ClosePopup(POPUP_TYPE type);
  template <class T>
  void ClosePopup() {
    ClosePopup(GetPopup<T>(false));
  }
  void ClosePopup(PopupBase* popup);
  void EndClose(PopupBase* popup);
  void AddOpenPopupList(PopupBase* popup);
  void RemoveOpenPopupList(PopupBase* popup);
  bool isOpenPopup(POPUP_TYPE type) const;
  template <class T>
  bool isOpenPopup() const {
    for (PopupBase* p : m_list_open_popup)
      if (typeid(*p) == typeid(T)) return true;
    return false;
  }
  void ChangeBackSibiling();

  // Fade and keys.
  void ShowFadeInOut(float fadetime, std::function<void()> onCompleteFadeIn,
                     std::function<void()> onCompleteFadeOut);
  void IsAndroidBackKey();
  void SetFadeType(FADE_TYPE type) override { m_fade_type = type; }

  // By class name (what the typed overloads use; the name is also the template's file name). A cached
  // instance matches only when its run-time class is exactly the named one.
  SceneBase* GetSceneByName(std::string_view class_name, bool isCreate);
  SceneBase* OpenSceneByName(std::string_view class_name);
  PopupBase* GetPopupByName(std::string_view class_name, bool isCreate);
  PopupBase* OpenPopupByName(std::string_view class_name);

 private:
  UIPlayScreens m_play_screens{*this};

  template <class T>
  static const std::string& ClassName() {
    static const std::string name = engine::ShortTypeName(typeid(T));
    return name;
  }
};
