#pragma once
// The developer test screens, drawn over the game where the other developer keys are on
// (DebugPopupKeys::Enabled): F2 the share test (the store link and a long text through the share sheet,
// a store address and a refused one through the device), F3 the analytics test (one button per event
// kind, the newest lines of the first service's file below them), F4 the scroll-list test (a recycling
// list of 1000 rows, with how many rows it has built). Their close button or the back key closes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Connection.h"

#include "kit/list/Custom_Scrollrect.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// One row of the scroll-list test.
class DebugScrollRow : public QxBase::Custom_Scrollrect_Item {
 public:
  DebugScrollRow() { ++s_alive; }
  ~DebugScrollRow() override { --s_alive; }
  engine::Text* m_text = nullptr;
  static inline int s_alive = 0;  // every row that exists, the list's template among them
};

class DebugTestScreens : public engine::Component, public QxBase::ICustom_Scrollrect {
 public:
  enum class Screen { NONE, SHARE, ANALYTICS, SCROLL_LIST };
  static constexpr int kScrollRows = 1000;

  static void RegisterComponents();
  static DebugTestScreens* Instance() { return s_instance; }

  void Open(Screen screen);
  void Close();
  bool IsOpen() const { return m_open != Screen::NONE; }
  Screen OpenScreen() const { return m_open; }

  int Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect* scroller) override;
  float Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect* scroller, int dataIndex) override;
  QxBase::Custom_Scrollrect_Item* GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                          int cellIndex) override;

  ~DebugTestScreens() override;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  engine::Node* Build(const char* path);
  void AddButton(engine::Node* screen, int index, const std::string& label,
                 void (DebugTestScreens::*action)());
  void SetResult(const std::string& text);
  void RefreshAnalytics();
  void RefreshScrollInfo();

  void ShareLink();
  void ShareLongText();
  void OpenStorePage();
  void OpenRefusedAddress();
  void SendStartStage();
  void SendClearStage();
  void SendClearTime();
  void SendUseHint();
  void SendGetHint();
  void SendQuestTheme();
  void SendQuestStar();
  void SendUseStarMode();
  void SendUseStarTheme();
  void SendView();
  void JumpToMiddle();
  void JumpToEnd();

  static inline DebugTestScreens* s_instance = nullptr;
  Screen m_open = Screen::NONE;
  engine::Node* m_share = nullptr;
  engine::Node* m_analytics = nullptr;
  engine::Node* m_scroll = nullptr;
  QxBase::Custom_Scrollrect* m_list = nullptr;
  std::unique_ptr<engine::Node> m_row_template;
  DebugScrollRow* m_row_kind = nullptr;
  std::vector<engine::Connection> m_links;  // the screens' buttons
  int m_shown_rows = -1;                    // the row count the scroll test's line shows
};
