#pragma once
// The recycling list: a scroll view that shows a long vertical or horizontal list of rows of their own
// sizes while keeping only the rows inside the viewport alive. Rows scrolling out go to the pool and come
// back for rows scrolling in, matched by their identifier, so one list can mix row kinds. A controller (a
// list screen) gives the row count, each row's length and a filled row on demand. The list can repeat its
// rows endlessly (loop mode), snap to a row when a fling slows down, and jump or glide to a row with the
// easing curves of Define::TweenType.
//
// Nodes: the content (the scroll view's, else the child "Content") holds "PadderFirst", the shown rows in
// order, and "PadderLast"; the two padders stand in for the rows before and after the shown ones, so the
// content keeps its full length. Idle rows wait under the hidden child "Pool".
//
// Positions: the scroll position is the distance in content units from the content's leading edge (top or
// left) to the viewport's; 0 shows the beginning. Sizes and offsets are kept per cell (a cell is a place in
// the list; in loop mode the cells repeat the rows three times over and more).
//
// Once warm, scrolling allocates nothing: rows come from the pool, sizes live in SmallLists that keep their
// storage, and the animated moves run in a fixed set of slots.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/Connection.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "kit/Define.h"
#include "kit/SmallList.h"
#include "kit/list/Custom_Scrollrect_Item.h"

namespace engine {
class LayoutGroup;
class Node;
}  // namespace engine

namespace QxBase {

class Custom_Scrollrect;
class Custom_Scrollrect_Pool;

// What a list screen gives its list.
class ICustom_Scrollrect {
 public:
  virtual ~ICustom_Scrollrect() = default;
  virtual int Custom_Scrollrect_GetItemCount(Custom_Scrollrect* scroller) = 0;
  // The row's length along the axis, spacing excluded.
  virtual float Custom_Scrollrect_GetItemSize(Custom_Scrollrect* scroller, int dataIndex) = 0;
  // A filled row (from scroller->Add_Item(template)); nullptr leaves the cell out.
  virtual Custom_Scrollrect_Item* GetItem(Custom_Scrollrect* scroller, int dataIndex, int cellIndex) = 0;
};

// The first row of a list of rows that shows `data_index`.
struct Custom_Scrollrect_Controller {
  static Custom_Scrollrect_Item* Get(const SmallList<Custom_Scrollrect_Item*>& list, int data_index);
};

class Custom_Scrollrect : public engine::ScrollView {
 public:
  enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
  enum class ItemPosition { Before = 0, After = 1 };
  enum class ScrollbarActive { OnlyIfNeeded = 0, Always = 1, Never = 2 };
  enum class ListPositionEnum { First = 0, Last = 1 };

  using OnItemActiveChanged = std::function<void(Custom_Scrollrect_Item* cellView)>;
  using OnScrollerScrolled =
      std::function<void(Custom_Scrollrect* scroller, float position_ratio, float position_scroll)>;
  using OnScrollerSnapped = std::function<void(Custom_Scrollrect* scroller, int cellIndex, int dataIndex)>;
  using Action = std::function<void()>;

  // Settings (from the view template).
  ScrollDirection m_ScrollDirection = ScrollDirection::Vertical;
  float m_Spacing = 0;
  engine::Padding m_Padding;
  bool m_Loop = false;
  ScrollbarActive m_ScrollbarActive = ScrollbarActive::OnlyIfNeeded;
  bool m_IsSnap = false;
  float m_VelocityThreshold = 0;
  float m_JumpToOffset = 0;
  float m_ItemCenterOffset = 0;
  bool m_UseCellSpacing = false;
  Define::TweenType m_TweenType = Define::TweenType::immediate;
  float m_TweenTime = 0;
  OnItemActiveChanged m_OnItemActiveChanged;
  OnScrollerScrolled m_OnScrollerScrolled;
  OnScrollerSnapped m_OnScrollerSnapped;
  // The scrollbar's node below the list, for templates (else the scroll view's bar of the axis).
  std::string m_scrollbar_path;

  // Runtime state.
  int m_ItemIndexActiveStart = 0;
  int m_ItemIndexActiveEnd = 0;
  ICustom_Scrollrect* m_ICustom_ScrollRect = nullptr;
  bool m_IsController = false;
  std::function<void(engine::Vec2)> m_OnScrolling;
  engine::Node* m_Scrollbar = nullptr;
  bool m_ReloadData = false;
  bool m_RefreshActive = false;
  bool m_IsSnapping = false;
  bool m_IsDrag = false;
  SmallList<float> m_SmallList_ItemSize;
  SmallList<float> m_SmallList_ItemOffset;
  SmallList<Custom_Scrollrect_Item*> m_List_ActiveItem;
  int m_SnapItemIndex = 0;
  int m_SnapDataIndex = 0;
  bool m_BackupInertia = true;
  float m_TweenProgressTime = 0;

  // Screens.
  void Set_Controller(ICustom_Scrollrect* icustom_scrollrect, bool isNowPosition);
  void ReloadData();
  // Brings the row's leading edge to the viewport's leading edge (padding taken off), with the curve.
  void JumpToDataIndex(int dataIndex, bool useSpacing, Define::TweenType tweenType, float tweenTime,
                       Action jumpComplete);
  // A row for the controller: an idle one of the template's kind, or a new one.
  Custom_Scrollrect_Item* Add_Item(const Custom_Scrollrect_Item* item);

  // The rest of the list's surface.
  void Get_Item(int data_index, std::function<void(Custom_Scrollrect_Item*)> callback);
  // Puts the point `item_offset` of the row (a share of its length) on the point `scrollerOffset` of the
  // viewport (a share of its length).
  void JumpToDataIndex(int dataIndex, float scrollerOffset, float item_offset, bool useSpacing,
                       Define::TweenType tweenType, float tweenTime, Action jumpComplete);
  void JumpToDataIndex(int dataIndex, ItemPosition position, bool useSpacing);
  void JumpToSelectIndex(int selectIndex, Define::TweenType tweenType, float tweenTime, Action jumpComplete);
  float GetScrollPositionForItemIndex(int cellViewIndex, ItemPosition insertPosition) const;
  float GetScrollPositionForDataIndex(int dataIndex, ItemPosition insertPosition) const;
  int Get_ItemIndexAtPosition(float position, int start_index = -1, int end_index = -1) const;
  float Get_ScrollSize() const;
  void Set_OnScrolling(std::function<void(engine::Vec2)> callback) { m_OnScrolling = std::move(callback); }
  void Set_ScrollbarActive(ScrollbarActive mode);
  void Recycle_ItemAll();
  void Remove_ItemAll();
  void ResetScrollPosition();
  void SetScrollBottom();
  // Pages one cell on, one back, or to the last cell, gliding with the curve.
  void MoveNext(Define::TweenType tweenType, float time, Action complete);
  void MoveBefore(Define::TweenType tweenType, float time, Action complete);
  void MoveLast(Define::TweenType tweenType, float time, Action complete);
  bool ExistNext() const;
  bool ExistBefore() const;

  int NumberOfCells() const;
  float ScrollRectSize() const;
  float m_ScrollPosition() const { return _ScrollPosition; }
  void m_ScrollPosition(float value);
  int m_DataIndexActiveStart() const;
  int m_DataIndexActiveEnd() const;
  bool isScrollEnd() const { return _isScrollEnd; }
  bool isDrag() const { return m_IsDrag; }
  bool IsDragable() const { return m_IsDragable; }
  void IsDragable(bool dragable) { m_IsDragable = dragable; }

  // Loop mode's bounds, for tests and the list's own wrap-around.
  int LoopFirstCellIndex() const { return _loopFirstCellIndex; }
  int LoopLastCellIndex() const { return _loopLastCellIndex; }
  float LoopFirstScrollPosition() const { return _loopFirstScrollPosition; }
  float LoopLastScrollPosition() const { return _loopLastScrollPosition; }
  float LoopFirstJumpTrigger() const { return _loopFirstJumpTrigger; }
  float LoopLastJumpTrigger() const { return _loopLastJumpTrigger; }

  engine::Node* ContentNode();
  engine::Node* PadderFirst();
  engine::Node* PadderLast();
  Custom_Scrollrect_Pool* Pool();

  // Scroll view hooks.
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void LateUpdate(float dt) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  // One running glide of the scroll position. A few can run at once; they share m_TweenProgressTime.
  struct Move {
    bool running = false;
    Define::TweenType type = Define::TweenType::immediate;
    float time = 0;
    float start = 0;
    float end = 0;
    float working = 0;
    Action complete;
    uint64_t started_frame = 0;
  };
  static constexpr int kMoveSlots = 4;

  void SetUpContent();
  void _Resize(bool keepPosition);
  void ResetItemActive();
  void Add_Item(int cellIndex, ListPositionEnum listPosition);
  void Recycle_Item(Custom_Scrollrect_Item* row);
  void _RefreshActive();
  void CheckScrollEnd();
  void Play_Snap();
  void OnSnapComplete();
  void OnValueChanged(engine::Vec2 normalized);
  void SetLength(engine::Node* node, float length) const;
  float ClampJumpTarget(float target, bool useSpacing) const;
  float LoopNearest(int dataIndex, float add) const;
  float PadStart() const;
  float PadTotal() const;
  float LastLeadingEdge() const;
  void ActiveRange(int& start, int& end) const;
  void TweenPosition(Define::TweenType tweenType, float time, float start, float end, Action tweenComplete);
  void StepMove(Move& move);
  void MoveToIndex(Define::TweenType tweenType, float time, Action complete);
  bool Vertical() const { return m_ScrollDirection == ScrollDirection::Vertical; }

  float _ScrollPosition = 0;
  int _loopFirstCellIndex = 0;
  int _loopLastCellIndex = 0;
  float _loopFirstScrollPosition = 0;
  float _loopLastScrollPosition = 0;
  float _loopFirstJumpTrigger = 0;
  float _loopLastJumpTrigger = 0;
  float _lastScrollRectSize = 0;
  bool _lastLoop = false;
  ScrollbarActive _lastScrollbarVisibility = ScrollbarActive::OnlyIfNeeded;
  bool _isNowPosition = false;
  float _contentBaseHeight = 0;
  bool _isScrollEnd = true;
  bool m_IsDragable = true;
  int currentIndex = -1;

  engine::Node* m_content = nullptr;
  engine::LayoutGroup* m_layout = nullptr;
  Custom_Scrollrect_Pool* m_pool = nullptr;
  engine::Node* m_padder_first = nullptr;
  engine::Node* m_padder_last = nullptr;
  engine::Connection m_value_link;  // its own scroll position, while enabled
  // Where the last snap left the list (valid while m_snapped): resting there needs no second snap.
  bool m_snapped = false;
  float m_snapped_at = 0;
  std::array<Move, kMoveSlots> m_moves;
  std::function<void(Custom_Scrollrect_Item*)> m_get_item_callback;
  int m_get_item_index = 0;
};

}  // namespace QxBase
