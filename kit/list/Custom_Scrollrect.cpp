/*
 * Keeps a long list cheap by giving row nodes to just the cells in view, while two padders stand
 * in for the length of the rest. The controller supplies the row count, sizes and rows; _Resize
 * turns them into cumulative offsets, and binary searches on those offsets turn a scroll position
 * into a range of cells. Set_Controller must come first: it marks a reload that the next Update
 * performs. Scrolling and glides then change _ScrollPosition and raise m_RefreshActive, and
 * LateUpdate answers by wrapping a looping list and swapping rows with the pool.
 */
#include "kit/list/Custom_Scrollrect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutHorizontal.h"
#include "engine/ui/LayoutVertical.h"
#include "engine/ui/Widget.h"
#include "kit/Util.h"
#include "kit/list/Custom_Scrollrect_Pool.h"

namespace QxBase {

// In loop mode several shown cells can carry the same data index; the one nearest the front of the
// list is returned.
Custom_Scrollrect_Item* Custom_Scrollrect_Controller::Get(const SmallList<Custom_Scrollrect_Item*>& list,
                                                          int data_index) {
  for (int i = 0; i < list.Count; ++i)
    if (list[i] && list[i]->m_Index_Data == data_index) return list[i];
  return nullptr;
}

// ---- Nodes -------------------------------------------------------------------------------------------

engine::Node* Custom_Scrollrect::ContentNode() {
  // Setup runs on first use, so the node getters work even before a controller has been set.
  SetUpContent();
  return m_content;
}

engine::Node* Custom_Scrollrect::PadderFirst() {
  SetUpContent();
  return m_padder_first;
}

engine::Node* Custom_Scrollrect::PadderLast() {
  SetUpContent();
  return m_padder_last;
}

Custom_Scrollrect_Pool* Custom_Scrollrect::Pool() {
  SetUpContent();
  return m_pool;
}

namespace {

// A child that already has this name is reused, so a prepared content node keeps its own padder
// and no second one appears.
engine::Node* EnsurePadder(engine::Node* content, const char* name) {
  engine::Node* padder = content->Find(name);
  if (!padder) padder = content->CreateChild(name);
  engine::Widget::Ensure(padder);
  if (!padder->GetComponent<engine::LayoutElement>()) padder->AddComponent<engine::LayoutElement>();
  return padder;
}

}  // namespace

void Custom_Scrollrect::SetUpContent() {
  // m_content doubles as the "already set up" flag, which makes the many calls to this method
  // cheap. The axis, spacing and padding are therefore read once, at the first call.
  if (m_content) return;
  m_content = Content();
  if (!m_content) m_content = Viewport()->CreateChild("Content");
  engine::Widget* content_rect = engine::Widget::Ensure(m_content);
  const engine::Rect view = ViewBounds();
  // The content hangs from the viewport's top edge (vertical) or stands on its left edge (horizontal) and
  // spans the viewport across the axis.
  if (Vertical()) {
    if (!m_content->GetComponent<engine::VerticalLayoutGroup>())
      m_content->AddComponent<engine::VerticalLayoutGroup>();
    m_layout = m_content->GetComponent<engine::VerticalLayoutGroup>();
    content_rect->pivot = {0.5f, 1};
    content_rect->size.x = view.w;
  } else {
    if (!m_content->GetComponent<engine::HorizontalLayoutGroup>())
      m_content->AddComponent<engine::HorizontalLayoutGroup>();
    m_layout = m_content->GetComponent<engine::HorizontalLayoutGroup>();
    content_rect->pivot = {0, 0.5f};
    content_rect->size.y = view.h;
  }
  m_content->SetLocalScale(1);
  SetAnchoredPosition({0, 0});
  // The layout group inserts the spacing between children itself. That is why row and padder
  // lengths leave it out, while the offset table counts it.
  m_layout->spacing = m_Spacing;
  m_layout->padding = m_Padding;
  m_layout->child_alignment = engine::TextAnchor::UpperLeft;
  // With the group controlling child sizes, a row's extent along the axis comes from its
  // LayoutElement, which SetLength fills in.
  m_layout->child_control_width = true;
  m_layout->child_control_height = true;
  m_layout->child_force_expand_width = true;
  m_layout->child_force_expand_height = true;

  m_padder_first = EnsurePadder(m_content, "PadderFirst");
  m_padder_last = EnsurePadder(m_content, "PadderLast");
  // The padders must stay the first and last children: Add_Item places rows by sibling index
  // relative to them. They stay off until ResetItemActive finds room for them to fill.
  m_padder_first->SetAsFirstSibling();
  m_padder_last->SetAsLastSibling();
  m_padder_first->SetActive(false);
  m_padder_last->SetActive(false);

  engine::Node* pool = node()->Find("Pool");
  if (!pool) pool = node()->CreateChild("Pool");
  pool->SetActive(false);  // idle rows are neither drawn nor touched
  m_pool = pool->GetComponent<Custom_Scrollrect_Pool>();
  if (!m_pool) m_pool = pool->AddComponent<Custom_Scrollrect_Pool>();
}

void Custom_Scrollrect::SetLength(engine::Node* target, float length) const {
  auto* element = target->GetComponent<engine::LayoutElement>();
  if (!element) element = target->AddComponent<engine::LayoutElement>();
  if (Vertical()) {
    // Minimum and preferred length are equal, so the layout has no range in which to shrink the
    // row below its measured size.
    element->min_height = length;
    element->preferred_height = length;
  } else {
    element->min_width = length;
    element->preferred_width = length;
  }
}

// ---- Sizes and positions -----------------------------------------------------------------------------

int Custom_Scrollrect::NumberOfCells() const {
  // The controller is asked again at every call, and a negative answer counts as zero. The offset
  // table is not rebuilt here, so a changed count needs a reload before cell and data indices
  // agree with the table again.
  return m_ICustom_ScrollRect ? std::max(0, m_ICustom_ScrollRect->Custom_Scrollrect_GetItemCount(
                                                const_cast<Custom_Scrollrect*>(this)))
                              : 0;
}

float Custom_Scrollrect::ScrollRectSize() const {
  const engine::Widget* own = node()->GetComponent<engine::Widget>();
  // The list's own rectangle is the measure of the visible length; the viewport serves as a
  // fallback when the node has no widget.
  const engine::Rect rect = own ? own->LocalRect() : ViewBounds();
  return Vertical() ? rect.h : rect.w;
}

float Custom_Scrollrect::Get_ScrollSize() const {
  const engine::Node* content_node = m_content ? m_content : Content();
  const engine::Widget* rect = content_node ? content_node->GetComponent<engine::Widget>() : nullptr;
  if (!rect) return 0;
  // Negative when the content is shorter than the list. Callers treat zero or less as "does not
  // scroll".
  return (Vertical() ? rect->size.y : rect->size.x) - ScrollRectSize();
}

float Custom_Scrollrect::PadStart() const {
  return float(Vertical() ? m_Padding.top : m_Padding.left);
}

float Custom_Scrollrect::PadTotal() const {
  return float(Vertical() ? m_Padding.top + m_Padding.bottom : m_Padding.left + m_Padding.right);
}

// Offsets hold trailing edges without the start padding, and a cell's size includes the gap before
// it. With rows of 100 and spacing 10 the sizes are 100, 110, 110 and the offsets 100, 210, 320,
// so Before cell 1 is 100 + 10 = 110 plus padding, and After cell 1 is 210 plus padding. Before
// the first cell is 0, with no padding, so that the list can rest at its very top.
float Custom_Scrollrect::GetScrollPositionForItemIndex(int cellViewIndex, ItemPosition insertPosition) const {
  const int count = m_SmallList_ItemSize.Count;
  if (cellViewIndex <= 0 && insertPosition == ItemPosition::Before) return 0;
  if (cellViewIndex >= count) return count >= 2 ? m_SmallList_ItemOffset[count - 2] : 0;
  cellViewIndex = std::max(cellViewIndex, 0);
  if (insertPosition == ItemPosition::Before)
    return m_SmallList_ItemOffset[cellViewIndex - 1] + m_Spacing + PadStart();
  return m_SmallList_ItemOffset[cellViewIndex] + PadStart();
}

float Custom_Scrollrect::GetScrollPositionForDataIndex(int dataIndex, ItemPosition insertPosition) const {
  // A looping list aims at the second copy of the data, leaving a copy before it to scroll back
  // into: with 3 rows, data index 1 becomes cell 4.
  return GetScrollPositionForItemIndex(m_Loop ? dataIndex + NumberOfCells() : dataIndex, insertPosition);
}

// Binary search for the first cell whose trailing edge is at or past the position. With offsets
// 100, 210, 320 and no padding, position 100 gives cell 0 and 101 gives cell 1, so a gap belongs
// to the row after it. Positions past the end give the last cell, and an empty table gives 0,
// which callers must not use as an index.
int Custom_Scrollrect::Get_ItemIndexAtPosition(float position, int start_index, int end_index) const {
  if (end_index < 0) end_index = m_SmallList_ItemOffset.Count - 1;
  if (start_index < 0) start_index = 0;
  const float pad = PadStart();
  while (end_index > start_index) {
    const int mid = (start_index + end_index) / 2;
    if (position <= pad + m_SmallList_ItemOffset[mid])
      end_index = mid;
    else
      start_index = mid + 1;
  }
  return start_index;
}

float Custom_Scrollrect::LastLeadingEdge() const {
  return GetScrollPositionForItemIndex(m_SmallList_ItemSize.Count - 1, ItemPosition::Before);
}

// Both ends are inclusive, so a row that is partly visible at either edge stays in the range.
void Custom_Scrollrect::ActiveRange(int& start, int& end) const {
  start = Get_ItemIndexAtPosition(_ScrollPosition);
  end = Get_ItemIndexAtPosition(_ScrollPosition + ScrollRectSize());
}

int Custom_Scrollrect::m_DataIndexActiveStart() const {
  const int n = NumberOfCells();
  // Cells of every copy map back to data by the remainder, which works because the table is built
  // from whole copies. The test avoids dividing by zero on an empty list.
  return n > 0 ? m_ItemIndexActiveStart % n : 0;
}

int Custom_Scrollrect::m_DataIndexActiveEnd() const {
  const int n = NumberOfCells();
  return n > 0 ? m_ItemIndexActiveEnd % n : 0;
}

// The common way to move the list: it clamps the value, hands it to the scroll view in normalized
// form and leaves the row changes to LateUpdate.
void Custom_Scrollrect::m_ScrollPosition(float value) {
  value = std::clamp(value, 0.0f, std::max(0.0f, LastLeadingEdge()));
  const float scroll_size = Get_ScrollSize();
  // Content that fits in the viewport does not scroll: every row stays shown from the top.
  if (scroll_size <= 0) value = 0;
  // An unchanged value ends here, so repeated requests for the same place neither touch the scroll
  // view nor ask for a refresh.
  if (value == _ScrollPosition) return;
  _ScrollPosition = value;
  // Vertical normalized positions run from 1 at the top to 0 at the bottom, hence the inversion:
  // with a scroll size of 1000, position 250 becomes 0.75. Horizontally it would be 0.25.
  if (Vertical())
    SetVerticalNormalizedPosition(scroll_size > 0 ? 1 - value / scroll_size : 1);
  else
    SetHorizontalNormalizedPosition(scroll_size > 0 ? value / scroll_size : 0);
  m_RefreshActive = true;
}

// ---- Controller and rebuilding -----------------------------------------------------------------------

void Custom_Scrollrect::Set_Controller(ICustom_Scrollrect* icustom_scrollrect, bool isNowPosition) {
  // A null controller is ignored and the previous one stays in place.
  if (!icustom_scrollrect) return;
  m_ICustom_ScrollRect = icustom_scrollrect;
  _isNowPosition = isNowPosition;
  m_ReloadData = true;
  SetUpContent();
  // The path is a fallback: a scrollbar that is already assigned wins. A failed lookup is logged
  // and leaves the list working without a bar.
  if (!m_scrollbar_path.empty() && !(Vertical() ? vertical_scrollbar : horizontal_scrollbar)) {
    engine::Node* bar = node()->Find(m_scrollbar_path);
    if (!bar) engine::Log::Errorf("Scrollrect: {} has no scrollbar '{}'", node()->name(), m_scrollbar_path);
    (Vertical() ? vertical_scrollbar : horizontal_scrollbar) = bar;
  }
  m_Scrollbar = Vertical() ? vertical_scrollbar : horizontal_scrollbar;
  vertical = Vertical();
  horizontal = !Vertical();
  // These are the values Update compares against. Recording them now keeps the first frame from
  // seeing a change that is merely the initial state.
  _lastScrollRectSize = ScrollRectSize();
  _lastLoop = m_Loop;
  _lastScrollbarVisibility = m_ScrollbarActive;
  _contentBaseHeight = m_content->localPosition().y;
  m_IsController = true;
}

namespace {

// The scroll position a normalized position stands for (a list that fits is at 0).
float PositionOf(engine::Vec2 normalized, bool is_vertical, float scroll_size) {
  if (scroll_size <= 0) return 0;
  return is_vertical ? (1 - normalized.y) * scroll_size : normalized.x * scroll_size;
}

}  // namespace

void Custom_Scrollrect::ReloadData() {
  // Cleared before the controller is called, so that a reload requested from one of its callbacks
  // survives to the next Update.
  m_ReloadData = false;
  SetUpContent();
  _ScrollPosition = _isNowPosition ? PositionOf(normalizedPosition(), Vertical(), Get_ScrollSize()) : 0;
  // The old rows go back to the pool before the sizes are rebuilt, so the rows in view are asked
  // for afresh and none keeps an index from the old data.
  Recycle_ItemAll();
  if (m_ICustom_ScrollRect) _Resize(false);
}

// Rebuilds the tables in dependency order: sizes, offsets, content size, loop limits, rows,
// position. The position comes last because converting it to or from normalized form needs the new
// content size.
void Custom_Scrollrect::_Resize(bool keepPosition) {
  float position = _ScrollPosition;
  const int n = NumberOfCells();
  const float view = ScrollRectSize();

  m_SmallList_ItemSize.Clear();
  float total = 0;
  for (int d = 0; d < n; ++d) {
    // The gap is charged to the row after it, so the first row has none and the sum equals the
    // real length of the rows with their gaps.
    const float size = m_ICustom_ScrollRect->Custom_Scrollrect_GetItemSize(this, d) + (d > 0 ? m_Spacing : 0);
    m_SmallList_ItemSize.Add(size);
    total += size;
  }
  // Loop mode: enough copies to fill the viewport, then that run three times over; the list shows the
  // middle run and wraps to the other copy past either end.
  const bool looping = m_Loop && n > 0 && total > 0;
  if (looping) {
    auto append_copy = [this](int length) {
      // The first row gains a gap when repeated, because in a copy it follows the last row of the
      // copy before it.
      for (int i = 0; i < length; ++i)
        m_SmallList_ItemSize.Add(i == 0 ? m_SmallList_ItemSize[0] + m_Spacing : m_SmallList_ItemSize[i]);
    };
    if (total < view) {
      // The copies are added to the original. Three rows of 100 in a view of 500 give ceil(500 /
      // 300) = 2 copies, so the run is 9 cells, the table ends at 27 and the middle run is cells 9
      // to 17.
      const int copies = int(std::ceil(view / total));
      for (int c = 0; c < copies; ++c) append_copy(n);
    }
    const int run = m_SmallList_ItemSize.Count;
    _loopFirstCellIndex = run;
    _loopLastCellIndex = 2 * run - 1;
    append_copy(run);
    append_copy(run);
  }

  m_SmallList_ItemOffset.Clear();
  float running = 0;
  for (int i = 0; i < m_SmallList_ItemSize.Count; ++i) {
    running += m_SmallList_ItemSize[i];
    m_SmallList_ItemOffset.Add(running);
  }

  engine::Widget* content_rect = engine::Widget::Ensure(m_content);
  const engine::Rect view_rect = ViewBounds();
  if (Vertical())
    content_rect->size = {view_rect.w, running + PadTotal()};
  else
    content_rect->size = {running + PadTotal(), view_rect.h};

  if (looping) {
    // The resting limits are the two ends of the middle run, and the jump triggers lie one
    // viewport beyond them. With that run of 9 cells of 100, no spacing or padding and a view of
    // 500, the limits are 900 and 1300 and the triggers 400 and 1800.
    _loopFirstScrollPosition =
        GetScrollPositionForItemIndex(_loopFirstCellIndex, ItemPosition::Before) + m_Spacing / 2;
    _loopLastScrollPosition =
        GetScrollPositionForItemIndex(_loopLastCellIndex, ItemPosition::After) - view + m_Spacing / 2;
    _loopFirstJumpTrigger = _loopFirstScrollPosition - view;
    _loopLastJumpTrigger = _loopLastScrollPosition + view;
  }

  // Rows are laid out for the current _ScrollPosition first. If the position set below differs,
  // m_ScrollPosition raises the refresh flag and LateUpdate corrects the range.
  ResetItemActive();

  if (!keepPosition) {
    if (looping)
      position = _loopFirstScrollPosition;
    else
      position = _isNowPosition ? PositionOf(normalizedPosition(), Vertical(), Get_ScrollSize()) : 0;
  }
  m_ScrollPosition(position);
  Set_ScrollbarActive(m_ScrollbarActive);
}

void Custom_Scrollrect::ResetItemActive() {
  if (NumberOfCells() == 0) return;
  int start = 0, end = 0;
  ActiveRange(start, end);

  // The index stays put after a recycle because Recycle_Item removes the row from this very list
  // and the next one moves into its place.
  for (int i = 0; i < m_List_ActiveItem.Count;) {
    Custom_Scrollrect_Item* row = m_List_ActiveItem[i];
    if (row->m_Index_Item < start || row->m_Index_Item > end)
      Recycle_Item(row);
    else
      ++i;
  }
  if (m_List_ActiveItem.Count == 0) {
    for (int i = start; i <= end; ++i) Add_Item(i, ListPositionEnum::Last);
  } else {
    // The kept rows are contiguous, so the two ends are enough to find what is missing. If 5 to 8
    // are kept and 3 to 9 are needed, 4 and then 3 go to the front and 9 to the back. The front is
    // filled in descending order because each insertion lands before the previous one.
    const int first_kept = m_List_ActiveItem[0]->m_Index_Item;
    const int last_kept = m_List_ActiveItem[m_List_ActiveItem.Count - 1]->m_Index_Item;
    for (int i = end; i >= start; --i)
      if (i < first_kept) Add_Item(i, ListPositionEnum::First);
    for (int i = start; i <= end; ++i)
      if (i > last_kept) Add_Item(i, ListPositionEnum::Last);
  }

  // The padders take the room of the rows before and after the shown ones.
  const float before = m_SmallList_ItemOffset[start] - m_SmallList_ItemSize[start];
  // Everything past the last shown row: the total length minus that row's trailing edge, which is
  // 0 when the last cell is shown.
  const float after = m_SmallList_ItemOffset[m_SmallList_ItemOffset.Count - 1] - m_SmallList_ItemOffset[end];
  SetLength(m_padder_first, before);
  SetLength(m_padder_last, after);
  // A padder with no length is switched off rather than kept at zero.
  m_padder_first->SetActive(before > 0);
  m_padder_last->SetActive(after > 0);
  m_padder_first->SetAsFirstSibling();
  m_padder_last->SetAsLastSibling();

  m_ItemIndexActiveStart = start;
  m_ItemIndexActiveEnd = end;
}

Custom_Scrollrect_Item* Custom_Scrollrect::Add_Item(const Custom_Scrollrect_Item* item) {
  // A controller can ask for a row before the list has been built, so the pool is made sure of
  // first.
  SetUpContent();
  return m_pool->Get(item, m_content);
}

void Custom_Scrollrect::Add_Item(int cellIndex, ListPositionEnum listPosition) {
  if (!m_ICustom_ScrollRect) return;
  const int n = NumberOfCells();
  // The controller gets both indices: with 3 rows, cell 7 shows data row 1.
  const int data_index = n > 0 ? cellIndex % n : 0;
  Custom_Scrollrect_Item* row = m_ICustom_ScrollRect->GetItem(this, data_index, cellIndex);
  // A controller may decline by returning null; that cell then has no row and no event is sent.
  if (!row) return;
  row->m_Index_Item = cellIndex;
  row->m_Index_Data = data_index;
  row->m_Active = true;
  engine::Node* row_node = row->node();
  row_node->SetParent(m_content);
  row_node->SetLocalScale(1);
  // The gap counted in the table is taken off again, since the layout group adds it between
  // children.
  SetLength(row_node, m_SmallList_ItemSize[cellIndex] - (cellIndex > 0 ? m_Spacing : 0));
  if (listPosition == ListPositionEnum::Last) {
    m_List_ActiveItem.Add(row);
    // The new row was just parented behind the last padder. With two padders and four rows there
    // are 6 children, and index 4 puts it directly before that padder, which moves to 5.
    row_node->SetSiblingIndex(m_content->ChildCount() - 2);
  } else {
    m_List_ActiveItem.AddStart(row);
    // Index 0 belongs to the first padder, so 1 is the front of the rows.
    row_node->SetSiblingIndex(1);
  }
  if (m_OnItemActiveChanged) m_OnItemActiveChanged(row);
}

// The listener is the same one that hears of rows being added, and it is called after the row has
// left the active list and gone to the pool.
void Custom_Scrollrect::Recycle_Item(Custom_Scrollrect_Item* row) {
  m_List_ActiveItem.Remove(row);
  m_pool->Push(row);
  if (m_OnItemActiveChanged) m_OnItemActiveChanged(row);
}

void Custom_Scrollrect::Recycle_ItemAll() {
  SetUpContent();
  while (m_List_ActiveItem.Count > 0) Recycle_Item(m_List_ActiveItem[0]);
  // The range no longer describes any row, so ResetItemActive has to run before it is meaningful
  // again.
  m_ItemIndexActiveStart = 0;
  m_ItemIndexActiveEnd = 0;
}

// Destroys the shown rows instead of pooling them. The pool, the offset table and the active range
// are left as they are.
void Custom_Scrollrect::Remove_ItemAll() {
  for (int i = 0; i < m_List_ActiveItem.Count; ++i)
    if (m_List_ActiveItem[i]) m_List_ActiveItem[i]->node()->Destroy();
  m_List_ActiveItem.Clear();
}

// ---- Scrollbar ---------------------------------------------------------------------------------------

void Custom_Scrollrect::Set_ScrollbarActive(ScrollbarActive mode) {
  m_ScrollbarActive = mode;
  if (!m_Scrollbar || m_SmallList_ItemOffset.Count == 0) return;
  // A list that fits, or that loops and so has no end to indicate, shows its bar in the Always
  // mode alone. Otherwise anything but Never shows it.
  const bool fits = m_SmallList_ItemOffset[m_SmallList_ItemOffset.Count - 1] < ScrollRectSize();
  const bool shown = (fits || m_Loop) ? mode == ScrollbarActive::Always : mode != ScrollbarActive::Never;
  m_Scrollbar->SetActive(shown);
}

// ---- Frames ------------------------------------------------------------------------------------------

void Custom_Scrollrect::OnEnable() {
  ScrollView::OnEnable();
  // The check keeps a repeated enable from connecting twice, which would report every scroll
  // twice. OnDisable drops the link.
  if (!m_value_link.IsConnected())
    m_value_link = onValueChanged.Connect(this, &Custom_Scrollrect::OnValueChanged);
}

void Custom_Scrollrect::OnDisable() {
  m_value_link.Reset();
  // A hidden list's glides stop where they are, as timed sequences of a hidden owner do, and their
  // completions never run; a snap cut short this way must not keep the list from snapping again.
  for (Move& move : m_moves) {
    move.running = false;
    move.complete = nullptr;
  }
  if (m_IsSnapping) {
    m_IsSnapping = false;
    inertia = m_BackupInertia;
  }
  // A finger still down when the list is hidden must not leave the flag set, or Play_Snap would
  // keep returning early.
  m_IsDrag = false;
  ScrollView::OnDisable();
}

void Custom_Scrollrect::Update(float) {
  if (m_IsController) {
    if (m_ReloadData) ReloadData();
    const float view = ScrollRectSize();
    // The number of copies and the jump triggers depend on the view length, so a looping list is
    // rebuilt when it changes. A plain list needs a rebuild here just when looping is switched.
    if ((m_Loop && view != _lastScrollRectSize) || m_Loop != _lastLoop) {
      _Resize(true);
      _lastScrollRectSize = view;
      _lastLoop = m_Loop;
    }
    if (m_ScrollbarActive != _lastScrollbarVisibility) {
      Set_ScrollbarActive(m_ScrollbarActive);
      _lastScrollbarVisibility = m_ScrollbarActive;
    }
    CheckScrollEnd();
  }
  // The glides take one step a frame; one started in this frame already took its first.
  const uint64_t frame = engine::Time::FrameCount();
  for (Move& move : m_moves)
    if (move.running && move.started_frame != frame) StepMove(move);
}

void Custom_Scrollrect::LateUpdate(float dt) {
  // The scroll view moves the content first, so the rows are matched to where this frame's
  // scrolling ended.
  ScrollView::LateUpdate(dt);
  if (m_IsController) _RefreshActive();
}

void Custom_Scrollrect::CheckScrollEnd() {
  // Latched: once the end has been reached the flag stays set until a drag ends, which lets the
  // test run again.
  if (_isScrollEnd || !m_content) return;
  const engine::Widget* content_rect = m_content->GetComponent<engine::Widget>();
  const engine::Widget* list_rect = node()->GetComponent<engine::Widget>();
  if (!content_rect || !list_rect) return;
  // Content rises as the list scrolls down. With content 1500 high, a list of 500 and a base y of
  // 0, the end is reached at y = 1000.
  _isScrollEnd =
      m_content->localPosition().y >= content_rect->size.y - list_rect->size.y + _contentBaseHeight;
}

void Custom_Scrollrect::_RefreshActive() {
  if (!m_RefreshActive) return;
  // Many position changes in a frame cost one pass. A wrap below goes through m_ScrollPosition and
  // raises the flag again, so a further check follows in the next frame.
  m_RefreshActive = false;
  if (m_Loop && NumberOfCells() > 0) {
    // The overshoot past a trigger is carried to the other end. With limits 900 and 1300 and
    // triggers 400 and 1800, position 1850 becomes 1850 - 1800 + 900 = 950, and 350 becomes 1300 -
    // (400 - 350) = 1250, both exactly one run of 900 away.
    float wrapped = _ScrollPosition;
    if (_ScrollPosition < _loopFirstJumpTrigger)
      wrapped = _loopLastScrollPosition - (_loopFirstJumpTrigger - _ScrollPosition);
    else if (_ScrollPosition > _loopLastJumpTrigger)
      wrapped = _ScrollPosition - _loopLastJumpTrigger + _loopFirstScrollPosition;
    if (wrapped != _ScrollPosition) {
      // Both copies show the same rows: the fling and the finger carry on from the other copy.
      const engine::Vec2 kept_velocity = velocity();
      const engine::Vec2 before = m_content->localPosition();
      m_ScrollPosition(wrapped);
      // The content has just leapt under the finger. Moving the drag origin by the same distance
      // keeps the next drag event from undoing the leap.
      MoveDragOrigin(m_content->localPosition() - before);
      SetVelocity(kept_velocity);
    }
  }
  int start = 0, end = 0;
  ActiveRange(start, end);
  // Rows are touched just when the range of cells changes; scrolling within the same cells leaves
  // them alone.
  if (start != m_ItemIndexActiveStart || end != m_ItemIndexActiveEnd) ResetItemActive();
}

void Custom_Scrollrect::OnValueChanged(engine::Vec2 normalized) {
  // This listener runs before _ScrollPosition is updated; m_OnScrollerScrolled below runs after it
  // and receives the new value.
  if (m_OnScrolling) m_OnScrolling(normalized);
  m_RefreshActive = true;
  _ScrollPosition = PositionOf(normalized, Vertical(), Get_ScrollSize());
  // Half a unit of tolerance absorbs rounding in the normalized round trip. A larger shift means
  // the list has left its snap and may snap again.
  if (m_snapped && std::fabs(_ScrollPosition - m_snapped_at) > 0.5f) m_snapped = false;
  if (m_OnScrollerScrolled)
    m_OnScrollerScrolled(this, Vertical() ? normalized.y : normalized.x, _ScrollPosition);
  Play_Snap();
}

// ---- Drags and snapping ------------------------------------------------------------------------------

void Custom_Scrollrect::OnBeginDrag(engine::PointerEventData& event) {
  ScrollView::OnBeginDrag(event);
  m_IsDrag = true;
  // A drag forgets the last snap, so releasing the list snaps and reports again even if it ends on
  // the same row.
  m_snapped = false;
}

void Custom_Scrollrect::OnDrag(engine::PointerEventData& event) {
  if (m_IsDragable) ScrollView::OnDrag(event);
}

void Custom_Scrollrect::OnEndDrag(engine::PointerEventData& event) {
  // The scroll view ends its drag first, so Play_Snap reads the velocity the release left behind.
  // A fast release is not snapped here; OnValueChanged tries again as the fling slows.
  ScrollView::OnEndDrag(event);
  _isScrollEnd = false;
  m_IsDrag = false;
  Play_Snap();
}

void Custom_Scrollrect::Play_Snap() {
  if (m_IsDrag || !m_IsSnap || m_IsSnapping) return;
  const engine::Vec2 speed = velocity();
  if (vertical && std::fabs(speed.y) > m_VelocityThreshold) return;
  if (horizontal && std::fabs(speed.x) > m_VelocityThreshold) return;
  const int n = NumberOfCells();
  if (n == 0) return;  // nothing to snap to
  // The list rests where the last snap put it: snapping there again would only report it twice.
  if (m_snapped && std::fabs(_ScrollPosition - m_snapped_at) <= 0.5f) return;
  // Set before the jump because the jump reports position changes, which lead back here, and an
  // immediate one completes before it returns.
  m_IsSnapping = true;
  SetVelocity({0, 0});
  // Inertia is off during the glide so that the scroll view does not move the content as well.
  // OnSnapComplete or OnDisable restores it.
  m_BackupInertia = inertia;
  inertia = false;
  // m_JumpToOffset is a fraction of the view: 0.5 in a view of 500 picks the cell lying 250 past
  // the scroll position.
  const int cell = Get_ItemIndexAtPosition(_ScrollPosition + ScrollRectSize() * m_JumpToOffset);
  m_SnapItemIndex = cell;
  m_SnapDataIndex = cell % n;
  JumpToDataIndex(m_SnapDataIndex, m_JumpToOffset, m_ItemCenterOffset, m_UseCellSpacing, m_TweenType,
                  m_TweenTime, [this] { OnSnapComplete(); });
}

void Custom_Scrollrect::OnSnapComplete() {
  // The state is restored before the listener is called, so it sees a list at rest and may start
  // another move.
  m_IsSnapping = false;
  inertia = m_BackupInertia;
  m_snapped = true;
  m_snapped_at = _ScrollPosition;
  if (m_OnScrollerSnapped) m_OnScrollerSnapped(this, m_SnapItemIndex, m_SnapDataIndex);
}

// ---- Jumps -------------------------------------------------------------------------------------------

float Custom_Scrollrect::ClampJumpTarget(float target, bool useSpacing) const {
  const float last = std::max(0.0f, LastLeadingEdge());
  float t = std::clamp(target, 0.0f, last);
  // The spacing comes off after the first clamp, and the second keeps the result from going
  // negative: with a limit of 1000 and spacing 10, a target of 1200 gives 990 and a target of 5
  // gives 0.
  if (useSpacing) t = std::clamp(t - m_Spacing, 0.0f, last);
  return t;
}

// Compares the row's place in the first three copies of the data. With 3 rows of 100, no spacing
// and no offset, data index 1 lies at 100, 400 and 700; from position 600 the answer is 700.
float Custom_Scrollrect::LoopNearest(int dataIndex, float add) const {
  const int n = NumberOfCells();
  float best = add + GetScrollPositionForItemIndex(dataIndex, ItemPosition::Before);
  for (int k = 1; k <= 2; ++k) {
    const float candidate = add + GetScrollPositionForItemIndex(dataIndex + k * n, ItemPosition::Before);
    // On equal distance the later copy wins.
    if (std::fabs(candidate - _ScrollPosition) <= std::fabs(best - _ScrollPosition)) best = candidate;
  }
  return best;
}

void Custom_Scrollrect::JumpToDataIndex(int dataIndex, float scrollerOffset, float item_offset,
                                        bool useSpacing, Define::TweenType tweenType, float tweenTime,
                                        Action jumpComplete) {
  const int n = NumberOfCells();
  float add = 0;
  if (item_offset != 0) {
    // item_offset picks a point within the row and scrollerOffset a point within the view, and the
    // jump brings the two together. With a row of 100, a view of 500 and both at 0.5, the shift is
    // 50 - 250 = -200: a row starting at 1000 gives target 800, and both centres lie at 1050.
    add = m_ICustom_ScrollRect ? m_ICustom_ScrollRect->Custom_Scrollrect_GetItemSize(this, dataIndex) : 0;
    if (useSpacing) {
      add += m_Spacing;
      // An inner row has a gap on both sides, the first and last row just one.
      if (dataIndex > 0 && dataIndex < n - 1) add += m_Spacing;
    }
    add *= item_offset;
  }
  add -= ScrollRectSize() * scrollerOffset;
  const float target = m_Loop ? LoopNearest(dataIndex, add)
                              : add + GetScrollPositionForDataIndex(dataIndex, ItemPosition::Before);
  TweenPosition(tweenType, tweenTime, _ScrollPosition, ClampJumpTarget(target, useSpacing),
                std::move(jumpComplete));
}

void Custom_Scrollrect::JumpToDataIndex(int dataIndex, bool useSpacing, Define::TweenType tweenType,
                                        float tweenTime, Action jumpComplete) {
  const float pad = PadTotal();
  const float target = m_Loop ? LoopNearest(dataIndex, pad)
                              : GetScrollPositionForDataIndex(dataIndex, ItemPosition::Before) - pad;
  TweenPosition(tweenType, tweenTime, _ScrollPosition, ClampJumpTarget(target, useSpacing),
                std::move(jumpComplete));
}

// This form moves at once, with no glide or callback; m_ScrollPosition does the clamping.
void Custom_Scrollrect::JumpToDataIndex(int dataIndex, ItemPosition position, bool useSpacing) {
  float target = GetScrollPositionForDataIndex(dataIndex, position);
  if (useSpacing) target += position == ItemPosition::After ? m_Spacing : -m_Spacing;
  m_ScrollPosition(target);
}

void Custom_Scrollrect::JumpToSelectIndex(int selectIndex, Define::TweenType tweenType, float tweenTime,
                                          Action jumpComplete) {
  const float half_row =
      m_ICustom_ScrollRect ? m_ICustom_ScrollRect->Custom_Scrollrect_GetItemSize(this, selectIndex) / 2 : 0;
  const engine::Widget* content_rect = m_content ? m_content->GetComponent<engine::Widget>() : nullptr;
  const float width = content_rect ? content_rect->size.x : 0;
  const float target = std::clamp(
      GetScrollPositionForItemIndex(selectIndex - 1, ItemPosition::Before) + half_row - ScrollRectSize() / 2,
      0.0f, std::max(0.0f, width - ScrollRectSize()));
  // Horizontal content slides left as the list scrolls, so its anchored x is negated to get the
  // start: x = -300 means position 300.
  TweenPosition(tweenType, tweenTime, -AnchoredPosition().x, target, std::move(jumpComplete));
}

// A row in view is handed over at once. Otherwise the list glides to it and the callback runs at
// the end. It must accept null, since the lookup can still fail if the row is not among the active
// ones at that moment.
void Custom_Scrollrect::Get_Item(int data_index, std::function<void(Custom_Scrollrect_Item*)> callback) {
  if (Custom_Scrollrect_Item* shown = Custom_Scrollrect_Controller::Get(m_List_ActiveItem, data_index)) {
    if (callback) callback(shown);
    return;
  }
  // There is one slot for the pending request, so a newer call replaces the callback and index of
  // an older one.
  m_get_item_callback = std::move(callback);
  m_get_item_index = data_index;
  JumpToDataIndex(data_index, 0, 0, true, Define::TweenType::easeOutBack, 0.5f, [this] {
    if (m_get_item_callback)
      m_get_item_callback(Custom_Scrollrect_Controller::Get(m_List_ActiveItem, m_get_item_index));
  });
}

// ---- Paging ------------------------------------------------------------------------------------------

void Custom_Scrollrect::MoveToIndex(Define::TweenType tweenType, float time, Action complete) {
  // currentIndex names the last cell scrolled past: -1 is the start of the list, and with offsets
  // 100, 210, 320 index 0 scrolls to 100, bringing cell 1 to the front. MoveNext on an empty list
  // yields -1, so the table is not read.
  const float target = currentIndex < 0 ? 0 : m_SmallList_ItemOffset[currentIndex];
  TweenPosition(tweenType, time, _ScrollPosition, target, std::move(complete));
}

void Custom_Scrollrect::MoveNext(Define::TweenType tweenType, float time, Action complete) {
  // Already on the last cell, the page stays there rather than reading past the offsets.
  currentIndex = std::min(currentIndex + 1, m_SmallList_ItemOffset.Count - 1);
  MoveToIndex(tweenType, time, std::move(complete));
}

void Custom_Scrollrect::MoveBefore(Define::TweenType tweenType, float time, Action complete) {
  currentIndex = std::max(currentIndex - 1, -1);
  MoveToIndex(tweenType, time, std::move(complete));
}

void Custom_Scrollrect::MoveLast(Define::TweenType tweenType, float time, Action complete) {
  if (currentIndex >= m_SmallList_ItemOffset.Count - 1) currentIndex = m_SmallList_ItemOffset.Count - 1;
  MoveToIndex(tweenType, time, std::move(complete));
}

bool Custom_Scrollrect::ExistNext() const {
  if (m_SmallList_ItemSize.Count == 0) return false;
  // Looks one first-row length ahead. With five rows of 100, position 300 looks at 400, which is
  // still cell 3, so there is a next page; 301 reaches cell 4, the last, and there is none.
  return Get_ItemIndexAtPosition(_ScrollPosition + m_SmallList_ItemSize[0]) != m_SmallList_ItemSize.Count - 1;
}

bool Custom_Scrollrect::ExistBefore() const {
  return _ScrollPosition > 0;
}

void Custom_Scrollrect::ResetScrollPosition() {
  // Acts on the content node directly; _ScrollPosition is not written here.
  SetAnchoredPosition({0, 0});
  StopMovement();
}

void Custom_Scrollrect::SetScrollBottom() {
  SetUpContent();
  const engine::Widget* content_rect = m_content->GetComponent<engine::Widget>();
  const engine::Widget* list_rect = node()->GetComponent<engine::Widget>();
  if (!content_rect || !list_rect) return;
  // Works on height and local y, so it concerns vertical lists. With content of 1500, a list of
  // 500 and a base y of 250, the content goes to 1250; content that fits is not moved.
  const float hidden = content_rect->size.y - list_rect->size.y;
  if (hidden > 0) {
    engine::Vec2 p = m_content->localPosition();
    p.y = hidden + _contentBaseHeight;
    m_content->SetLocalPosition(p);
  }
}

// ---- The animated move -------------------------------------------------------------------------------

void Custom_Scrollrect::TweenPosition(Define::TweenType tweenType, float time, float start, float end,
                                      Action tweenComplete) {
  // Without a duration there is nothing to animate, and dividing by the time is avoided. The
  // completion runs before this call returns, so callers must have their state ready beforehand.
  if (tweenType == Define::TweenType::immediate || time == 0) {
    m_ScrollPosition(end);
    if (tweenComplete) tweenComplete();
    return;
  }
  Move* slot = nullptr;
  for (Move& move : m_moves)
    if (!move.running) {
      slot = &move;
      break;
    }
  if (!slot) {
    engine::Log::Errorf("Scrollrect: {} runs {} glides already; this one lands at once", node()->name(),
                        kMoveSlots);
    m_ScrollPosition(end);
    if (tweenComplete) tweenComplete();
    return;
  }
  m_TweenProgressTime = 0;
  *slot = Move{true, tweenType, time, start, end, 0, std::move(tweenComplete), engine::Time::FrameCount()};
  // The first step is taken now, so the glide begins in this frame; the stored frame number keeps
  // Update from stepping it again.
  StepMove(*slot);
}

void Custom_Scrollrect::StepMove(Move& move) {
  if (m_TweenProgressTime >= move.time) {
    move.running = false;
    // Lands on the exact end value instead of the curve's last sample, which may fall short of it
    // or past it.
    m_ScrollPosition(move.end);
    // The slot is released and the callback moved out before it runs, because the callback may
    // start a new glide that takes this same slot.
    Action done = std::move(move.complete);
    move.complete = nullptr;
    if (done) done();
    return;
  }
  // When the evaluation gives no value for this type, the glide keeps its previous working value.
  if (const std::optional<float> eased =
          Util::m_Instance->Evaluate(move.type, move.start, move.end, m_TweenProgressTime / move.time))
    move.working = *eased;
  if (m_Loop) {
    // The wrap applies just in the direction of travel. With triggers 400 and 1800 and limits 900
    // and 1300, a forward glide at 1850 shows 950 instead. The next step computes from the curve
    // again, so start and end stay unwrapped.
    if (move.end > move.start && move.working > _loopLastJumpTrigger) {
      engine::Log::Infof("name: {} went past the last jump trigger, looping back around", node()->name());
      move.working = _loopFirstScrollPosition + (move.working - _loopLastJumpTrigger);
    } else if (move.end < move.start && move.working < _loopFirstJumpTrigger) {
      engine::Log::Infof("name: {} went past the first jump trigger, looping back around", node()->name());
      move.working = _loopLastScrollPosition - (_loopFirstJumpTrigger - move.working);
    }
  }
  m_ScrollPosition(move.working);
  // Time advances after the position is written, so the first step shows the start. A lone glide
  // of 0.5 seconds at 0.25 a frame evaluates at 0 and 0.25 and lands on its third step.
  m_TweenProgressTime += engine::Time::DeltaTime();
}

}  // namespace QxBase
