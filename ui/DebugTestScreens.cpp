/*
 * Runs three developer panels, each instantiated from its template the first time it is opened and
 * afterwards only hidden and shown again. Update turns the function keys into Open calls; Open
 * hides what was up, builds the panel if it is not there yet and activates it. The buttons call
 * member functions that exercise a service and write the outcome into the panel's Result text.
 * m_open names the panel on show, and SetResult picks its label by it. For the scrolling panel
 * this component is also the list's data source, answering for row count, row size and row
 * contents.
 */
#include "ui/DebugTestScreens.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "services/ShareClass.h"
#include "services/StoreLinks.h"

namespace {

// Each row has this height, so GetItemSize answers without looking at the index.
constexpr float kRowHeight = 80;
// The button grid of a test screen: two columns from the top of its panel.
constexpr float kButtonTop = 370, kButtonStep = 86, kColumnX = 160;

}  // namespace

void DebugTestScreens::RegisterComponents() {
  using engine::ComponentRegistry;
  // A second call leaves the existing registration as it is.
  if (ComponentRegistry::IsRegistered("DebugScrollRow")) return;
  ComponentRegistry::RegisterType<DebugScrollRow>(
      "DebugScrollRow", [](DebugScrollRow& row, const nlohmann::json& p, std::string& e) {
        // `identifier` is the one key a row may carry. The base class reads the properties only
        // after that check has passed, and both report through `e`.
        return engine::props::OnlyKeys(p, {"identifier"}, e) &&
               QxBase::Custom_Scrollrect_Item::ReadProperties(row, p, e);
      });
}

void DebugTestScreens::Awake() {
  s_instance = this;
}

DebugTestScreens::~DebugTestScreens() {
  // Cleared only while it still points here, so destroying an older instance does not wipe out the
  // pointer to a newer one.
  if (s_instance == this) s_instance = nullptr;
}

void DebugTestScreens::Update(float /*dt*/) {
  struct Key {
    const char* name;
    Screen screen;
  };
  static constexpr Key kKeys[] = {
      {"F2", Screen::SHARE}, {"F3", Screen::ANALYTICS}, {"F4", Screen::SCROLL_LIST}};
  // With two of the keys pressed in one frame both Open calls run in table order, so the later
  // entry is the one left on show.
  for (const Key& k : kKeys)
    if (engine::Input::KeyPressedThisFrame(k.name)) Open(k.screen);
  // Polled each frame because the number of rows can change while the list scrolls; the call
  // returns early when it has not.
  if (m_open == Screen::SCROLL_LIST) RefreshScrollInfo();
}

// Instantiates a view under this component's node, hides it and connects its close button if the
// template has one. Null means the template could not be instantiated; AddButton accepts that
// null, so Open can go on without checking after each step.
engine::Node* DebugTestScreens::Build(const char* path) {
  engine::Node* screen = engine::Templates::Instantiate(path, node());
  if (!screen) {
    engine::Log::Errorf("Debug: no view {}", path);
    return nullptr;
  }
  // Hidden until Open has added the buttons and switches it on.
  screen->SetActive(false);
  if (engine::Node* close = screen->Find("Panel/Close"))
    if (auto* button = close->GetComponent<engine::Button>())
      m_links.push_back(button->onClick.Connect([this] { Close(); }));
  return screen;
}

// Puts one button from the shared template into the screen's panel and connects it to a member
// function. A missing screen, panel or template makes this do nothing.
void DebugTestScreens::AddButton(engine::Node* screen, int index, const std::string& label,
                                 void (DebugTestScreens::*action)()) {
  engine::Node* panel = screen ? screen->Find("Panel") : nullptr;
  engine::Node* button = panel ? engine::Templates::Instantiate("Debug/DebugButton", panel) : nullptr;
  if (!button) return;
  button->SetName(fmt::format("Button{}", index));
  // Even indexes go left and odd ones right, and the integer division puts each pair on one row:
  // index 5 lands at x = 160, y = 370 - 2 * 86 = 198.
  button->SetLocalPosition(
      {index % 2 == 0 ? -kColumnX : kColumnX, kButtonTop - float(index / 2) * kButtonStep});
  if (engine::Node* text = button->Find("Label"))
    if (auto* t = text->GetComponent<engine::Text>()) t->SetText(label);
  if (auto* b = button->GetComponent<engine::Button>())
    m_links.push_back(b->onClick.Connect([this, action] { (this->*action)(); }));
}

void DebugTestScreens::Open(Screen screen) {
  // The key of the panel already on show neither toggles nor rebuilds it.
  if (m_open == screen) return;
  // Closing first keeps at most one panel active. If the build below fails, m_open is already NONE
  // and nothing counts as open.
  Close();
  // Points at the member itself, not at its value, so what the branches below assign to m_share,
  // m_analytics or m_scroll is seen through *slot afterwards.
  engine::Node** slot = screen == Screen::SHARE       ? &m_share
                        : screen == Screen::ANALYTICS ? &m_analytics
                                                      : &m_scroll;
  // A failed build leaves the slot null, so the next press tries again.
  if (!*slot) {
    if (screen == Screen::SHARE) {
      m_share = Build("Debug/DebugShareTest");
      AddButton(m_share, 0, "Share the store link", &DebugTestScreens::ShareLink);
      AddButton(m_share, 1, "Share a long text", &DebugTestScreens::ShareLongText);
      AddButton(m_share, 2, "Open the store page", &DebugTestScreens::OpenStorePage);
      AddButton(m_share, 3, "Open a refused address", &DebugTestScreens::OpenRefusedAddress);
    } else if (screen == Screen::ANALYTICS) {
      m_analytics = Build("Debug/DebugAnalyticsTest");
      AddButton(m_analytics, 0, "Start_Stage", &DebugTestScreens::SendStartStage);
      AddButton(m_analytics, 1, "Clear_Stage", &DebugTestScreens::SendClearStage);
      AddButton(m_analytics, 2, "Clear_Time 95", &DebugTestScreens::SendClearTime);
      AddButton(m_analytics, 3, "Use_Hint 1", &DebugTestScreens::SendUseHint);
      AddButton(m_analytics, 4, "Get_Hint DAILY_LOGIN 3", &DebugTestScreens::SendGetHint);
      AddButton(m_analytics, 5, "Quest_Theme CLASSIC 1", &DebugTestScreens::SendQuestTheme);
      AddButton(m_analytics, 6, "Quest_Star 2", &DebugTestScreens::SendQuestStar);
      AddButton(m_analytics, 7, "Use_Star DOUBLE", &DebugTestScreens::SendUseStarMode);
      AddButton(m_analytics, 8, "Use_Star TRICK 3", &DebugTestScreens::SendUseStarTheme);
      AddButton(m_analytics, 9, "View QUEST", &DebugTestScreens::SendView);
    } else {
      m_scroll = Build("Debug/DebugScrollListTest");
      engine::Node* list = m_scroll ? m_scroll->Find("Panel/List") : nullptr;
      m_list = list ? list->GetComponent<QxBase::Custom_Scrollrect>() : nullptr;
      // m_row_template owns the prototype row and m_row_kind only points into it, so the two must
      // be replaced together. GetItem passes m_row_kind to the list as the kind of row to add.
      m_row_template = QxBase::Custom_Scrollrect_Item::BuildTemplate("Debug/DebugScrollRow");
      m_row_kind = m_row_template ? m_row_template->GetComponent<DebugScrollRow>() : nullptr;
      AddButton(m_scroll, 0, "Jump to row 500", &DebugTestScreens::JumpToMiddle);
      AddButton(m_scroll, 1, "Jump to the end", &DebugTestScreens::JumpToEnd);
    }
  }
  if (!*slot) return;
  m_open = screen;
  (*slot)->SetActive(true);
  // Done at each opening, since siblings added in the meantime would otherwise come after this
  // node.
  node()->SetAsLastSibling();
  engine::Log::Infof("Debug: test screen {} open", (*slot)->name());
  if (screen == Screen::ANALYTICS) RefreshAnalytics();
  // Both are needed: without the prototype GetItem would have no row kind to hand over. The
  // controller is set before the reload, which depends on its answers.
  if (screen == Screen::SCROLL_LIST && m_list && m_row_kind) {
    m_list->Set_Controller(this, false);
    m_list->ReloadData();
  }
  SetResult("");
}

void DebugTestScreens::Close() {
  // The panels are only hidden, so their buttons and the connections in m_links serve the next
  // opening too. A panel not built yet is still null here.
  for (engine::Node* screen : {m_share, m_analytics, m_scroll})
    if (screen) screen->SetActive(false);
  m_open = Screen::NONE;
}

void DebugTestScreens::SetResult(const std::string& text) {
  engine::Node* screen = m_open == Screen::SHARE       ? m_share
                         : m_open == Screen::ANALYTICS ? m_analytics
                                                       : m_scroll;
  if (!screen) return;
  if (engine::Node* node = screen->Find("Panel/Result"))
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

void DebugTestScreens::ShareLink() {
  const bool taken = ShareClass::ShareAndroidText("", StoreLinks::StorePageWeb());
  // The clipboard is read after the share call, so the text shows what it holds once that call has
  // returned.
  SetResult(fmt::format("{}\nClipboard: {}", taken ? "Shared" : "Not shared", engine::Device::Clipboard()));
}

void DebugTestScreens::ShareLongText() {
  // Accented Latin, Cyrillic and a line break are in the text so that trouble with encoding or
  // line ends would show.
  const std::string text =
      "Hexfit: cover every cell of the board with the hex blocks. Ünïcödé, шестиугольник.\n" +
      StoreLinks::StorePageWeb();
  const bool taken = ShareClass::ShareAndroidText("Hexfit", text);
  SetResult(fmt::format("{}\nClipboard: {}", taken ? "Shared" : "Not shared", engine::Device::Clipboard()));
}

void DebugTestScreens::OpenStorePage() {
  const bool opened = engine::Device::OpenUrl(StoreLinks::RatingPage());
  SetResult(fmt::format("{} {}", opened ? "Opened" : "Refused", StoreLinks::RatingPage()));
}

void DebugTestScreens::OpenRefusedAddress() {
  // A local file address instead of a web one, to exercise the refusal. The word printed still
  // comes from what OpenUrl returned.
  const char* address = "file:///etc/passwd";
  const bool opened = engine::Device::OpenUrl(address);
  SetResult(fmt::format("{} {}", opened ? "Opened" : "Refused", address));
}

void DebugTestScreens::SendStartStage() {
  // Like the other Send functions, this rereads the file straight after the call, so the event
  // appears only if it has been written by then.
  AnalyticsManager::Instance()->SendStartStage();
  RefreshAnalytics();
}
void DebugTestScreens::SendClearStage() {
  AnalyticsManager::Instance()->SendClearStage();
  RefreshAnalytics();
}
void DebugTestScreens::SendClearTime() {
  AnalyticsManager::Instance()->SendClearTime(95);
  RefreshAnalytics();
}
void DebugTestScreens::SendUseHint() {
  AnalyticsManager::Instance()->SendUseHint(1);
  RefreshAnalytics();
}
void DebugTestScreens::SendGetHint() {
  AnalyticsManager::Instance()->SendGetHint(AnalyticsManager::GET_HINT_PLACE::DAILY_LOGIN, 3);
  RefreshAnalytics();
}
void DebugTestScreens::SendQuestTheme() {
  AnalyticsManager::Instance()->SendQuestTheme(MODE_TYPE::CLASSIC, 1);
  RefreshAnalytics();
}
void DebugTestScreens::SendQuestStar() {
  AnalyticsManager::Instance()->SendQuestStar(2);
  RefreshAnalytics();
}
void DebugTestScreens::SendUseStarMode() {
  AnalyticsManager::Instance()->SendUseStar(MODE_TYPE::DOUBLE, -1);
  RefreshAnalytics();
}
void DebugTestScreens::SendUseStarTheme() {
  AnalyticsManager::Instance()->SendUseStar(MODE_TYPE::TRICK, 3);
  RefreshAnalytics();
}
void DebugTestScreens::SendView() {
  AnalyticsManager::Instance()->SendViewScene(AnalyticsManager::ANALYTICS_SCENE_TYPE::QUEST);
  RefreshAnalytics();
}

// The newest lines of the first service's file, as they were written.
void DebugTestScreens::RefreshAnalytics() {
  // The path comes from the service, so the file read is the one it writes to.
  const std::string path = AnalyticsManager::Instance()->cloud.file().Path();
  auto text = engine::Files::ReadText(path);
  std::vector<std::string> lines;
  if (text) {
    size_t start = 0;
    while (start < text->size()) {
      size_t end = text->find('\n', start);
      // A last line without a line break is still taken, ending at the end of the text.
      if (end == std::string::npos) end = text->size();
      // Empty lines are neither kept nor counted: "a\n\nb" gives two lines.
      if (end > start) lines.push_back(text->substr(start, end - start));
      start = end + 1;
    }
  }
  // The count covers the whole file, not just the lines shown below. The name printed is a fixed
  // label, not the real path.
  std::string out =
      fmt::format("{} ({} lines)", engine::Files::Join("<data>", "analytics_cloud.jsonl"), lines.size());
  // Compared before subtracting because size_t would wrap below zero: 10 lines start at index 4, 3
  // lines at index 0.
  const size_t first = lines.size() > 6 ? lines.size() - 6 : 0;
  for (size_t i = first; i < lines.size(); ++i) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends up as the unreadable line below.
    const nlohmann::json j = nlohmann::json::parse(lines[i], nullptr, false);
    if (!j.is_object()) {
      out += "\n(unreadable line)";
      continue;
    }
    // A missing key gives an empty string. Strings are taken without their quotes and other values
    // as JSON text, so the number 95 reads 95.
    auto field = [&j](const char* key) {
      auto it = j.find(key);
      if (it == j.end()) return std::string();
      return it->is_string() ? it->get<std::string>() : it->dump();
    };
    out += fmt::format("\n{}  {}  {} = {}", field("time"), field("name"), field("param"), field("value"));
  }
  SetResult(out);
}

int DebugTestScreens::Custom_Scrollrect_GetItemCount(QxBase::Custom_Scrollrect*) {
  return kScrollRows;
}

float DebugTestScreens::Custom_Scrollrect_GetItemSize(QxBase::Custom_Scrollrect*, int) {
  return kRowHeight;
}

QxBase::Custom_Scrollrect_Item* DebugTestScreens::GetItem(QxBase::Custom_Scrollrect* scroller, int dataIndex,
                                                          int) {
  // The list hands back its base row type; a null or a row of another class ends in the null
  // return.
  auto* row = dynamic_cast<DebugScrollRow*>(scroller->Add_Item(m_row_kind));
  if (!row) return nullptr;
  // Looked up once per row object and kept, so a reused row skips the search.
  if (!row->m_text)
    if (engine::Node* label = row->node()->Find("Label")) row->m_text = label->GetComponent<engine::Text>();
  // Set on each call because a reused row still carries its former number. Indexes start at 0 and
  // labels at 1: index 499 reads "Row 500".
  if (row->m_text) row->m_text->SetText(fmt::format("Row {}", dataIndex + 1));
  return row;
}

void DebugTestScreens::RefreshScrollInfo() {
  // m_shown_rows starts at -1, which no real count equals, so the first call gets past this check.
  if (!m_scroll || DebugScrollRow::s_alive == m_shown_rows) return;  // the text changes only with the count
  m_shown_rows = DebugScrollRow::s_alive;
  // The prototype is counted in s_alive too, hence the one taken off: 13 existing rows read as 12
  // built.
  if (engine::Node* node = m_scroll->Find("Panel/Info"))
    if (auto* label = node->GetComponent<engine::Text>())
      label->SetText(fmt::format("{} rows, {} built", kScrollRows, DebugScrollRow::s_alive - 1));
}

void DebugTestScreens::JumpToMiddle() {
  // Index 499 is the row labelled "Row 500", as the button says.
  if (m_list) m_list->JumpToDataIndex(499, false, QxBase::Define::TweenType::immediate, 0, nullptr);
}

// Goes to the last valid index, 999, labelled "Row 1000"; this jump is eased while the other is
// immediate.
void DebugTestScreens::JumpToEnd() {
  if (m_list)
    m_list->JumpToDataIndex(kScrollRows - 1, false, QxBase::Define::TweenType::easeOutCubic, 0.4f, nullptr);
}
