/*
 * Drives the main scene: it publishes state strings for scripted runs, starts the interface and
 * the game, and routes the back key. Awake registers getters that read the live managers and the
 * scene tree, so they hold no copies that could go stale. Run keeps a fixed order: data,
 * interface, title, one frame, game manager, and last a stage asked for on the command line.
 * Update gives each back press to a single receiver.
 */
#include "ui/Main.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/AchievementNode.h"
#include "data/DailyData.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "engine/automation/Automation.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "kit/list/Custom_Scrollrect.h"
#include "play/GameManager.h"
#include "play/ImageNumber.h"
#include "play/PlayDebug.h"
#include "services/AdManager.h"
#include "services/GameServiceManager.h"
#include "services/ProgressServices.h"
#include "ui/DebugPopupKeys.h"
#include "ui/DebugStage.h"
#include "ui/DebugTestScreens.h"
#include "ui/NoticeTexts.h"
#include "ui/ScrollAchievementItem.h"
#include "ui/ScrollDailyItem.h"
#include "ui/StageItem.h"
#include "ui/UIManager.h"

namespace {

// NONE and a value outside the enum both end at the last return.
const char* FadeName(FADE_TYPE type) {
  switch (type) {
    case FADE_TYPE::FADE_IN:
      return "FADE_IN";
    case FADE_TYPE::FADE_OUT:
      return "FADE_OUT";
    case FADE_TYPE::NONE:
      break;
  }
  return "NONE";
}

// A list row whose centre lies within the list's visible box (rows half out of sight are still active).
bool InsideItsList(const engine::Node* row) {
  // Climbs to the nearest ancestor that has both a list and a widget, and measures against that
  // box. With a height of 600, a row 300 above or below the centre still counts and one at 301
  // does not. A row under no such list counts as inside.
  for (const engine::Node* n = row->parent(); n; n = n->parent()) {
    const auto* list = n->GetComponent<QxBase::Custom_Scrollrect>();
    const auto* box = list ? n->GetComponent<engine::Widget>() : nullptr;
    if (!box) continue;
    const float dy = row->WorldPosition().y - n->WorldPosition().y;
    return dy <= box->size.y * 0.5f && dy >= -box->size.y * 0.5f;
  }
  return true;
}

std::string SceneName(UIManager::SCENE_TYPE type) {
  const char* name = UIManager::SceneClassName(type);
  return name ? name : "NONE";
}

}  // namespace

void Main::Awake() {
  // Drops the former registrations first, so a repeated Awake does not register the names twice.
  m_states.clear();
  const auto state = [this](const char* name, std::function<std::string()> getter) {
    // What RegisterState returns is kept for as long as the component lives; OnDestroy lets it go.
    m_states.push_back(engine::Automation::RegisterState(name, std::move(getter)));
  };
  // What scripted runs check: the current screen, the open lists, the fade phase and the backdrop.
  state("ui.scene", [] { return SceneName(UIManager::Instance()->m_scene_current); });
  state("ui.scene_pre", [] { return SceneName(UIManager::Instance()->m_scene_pre); });
  // Names are joined in the order of the manager's list. With none open the answer is "-", so a
  // script never gets an empty string.
  state("ui.scenes", [] {
    std::string out;
    for (SceneBase* s : UIManager::Instance()->m_list_open_scene)
      out += (out.empty() ? "" : ",") + engine::ShortTypeName(typeid(*s));
    return out.empty() ? std::string("-") : out;
  });
  state("ui.popups", [] {
    std::string out;
    for (PopupBase* p : UIManager::Instance()->m_list_open_popup)
      out += (out.empty() ? "" : ",") + engine::ShortTypeName(typeid(*p));
    return out.empty() ? std::string("-") : out;
  });
  state("ui.fade", [] { return std::string(FadeName(UIManager::Instance()->m_fade_type)); });
  state("ui.stage", [] {
    const auto& s = *DataManager::Instance().stage;
    // Mode, theme and stage as numbers: mode 2, theme 1, stage 15 reads "2-1-15".
    return fmt::format("{}-{}-{}", int(s.m_select_mode), s.m_select_theme_index, s.m_select_stage_index);
  });
  // What the player owns: the star and hint counts and the modes open to them.
  state("ui.stars", [] { return std::to_string(DataManager::Instance().m_star_count); });
  state("ui.hints", [] { return std::to_string(DataManager::Instance().m_hint_count); });
  state("ui.open_modes", [] {
    std::string out;
    for (const GameModeData& m : DataManager::Instance().stage->m_mode_data)
      if (m.isOpen) out += (out.empty() ? "" : ",") + std::string(notice_texts::ModeName(m.mode));
    return out.empty() ? std::string("-") : out;
  });
  // The first four stage buttons the stage list shows, by stage number: "1:star,2:next,3:lock,4:lock"
  // (star: cleared with its star; next: the glowing next stage; open; lock: still closed).
  state("ui.stage_buttons", [] {
    std::vector<std::pair<int, const char*>> shown;
    if (engine::Scene* scene = engine::SceneManager::Active()) {
      std::vector<StageItem*> items;
      scene->root()->CollectInTree(items);
      for (StageItem* item : items) {
        // Buttons without stage data or hidden anywhere up the tree are not on show and are left
        // out.
        if (!item->m_stage_data || !item->node()->IsActiveInTree()) continue;
        const auto on = [](engine::Node* n) { return n && n->IsActiveInTree(); };
        // The order decides when several marks are active: the star wins over the lock and the
        // lock over the glow.
        const char* look = on(item->m_obj_star)      ? "star"
                           : on(item->m_obj_lock)    ? "lock"
                           : on(item->m_obj_twinkle) ? "next"
                                                     : "open";
        shown.emplace_back(item->m_stage_data->index, look);
      }
    }
    // The tree need not hold the buttons in stage order, so they are sorted by number before the
    // first four are taken.
    std::sort(shown.begin(), shown.end());
    std::string out;
    for (size_t i = 0; i < shown.size() && i < 4; ++i)
      out += fmt::format("{}{}:{}", i ? "," : "", shown[i].first, shown[i].second);
    return out.empty() ? std::string("-") : out;
  });
  // The daily rows as drawn, in list order: "EASY:0/1,NORMAL:lock,..." (the cleared counter of an open
  // mission, or its lock).
  state("ui.daily_rows", [] {
    std::vector<std::pair<int, std::string>> shown;
    if (engine::Scene* scene = engine::SceneManager::Active()) {
      std::vector<ScrollDailyItem*> rows;
      scene->root()->CollectInTree(rows);
      for (ScrollDailyItem* row : rows) {
        if (!row->m_daily_data || !row->node()->IsActiveInTree()) continue;
        const bool locked = row->m_obj_lock && row->m_obj_lock->IsActiveInTree();
        // A row without a counter image reports -1, which tells it apart from a real count of 0.
        const int64_t cleared = row->m_num_current_count ? row->m_num_current_count->m_number_value : -1;
        const int64_t max = row->m_num_max_count ? row->m_num_max_count->m_number_value : -1;
        // The mission type's number goes first in the pair and so becomes the sort key.
        shown.emplace_back(int(row->m_daily_data->type),
                           fmt::format("{}:{}", notice_texts::DailyName(row->m_daily_data->type),
                                       locked ? std::string("lock") : fmt::format("{}/{}", cleared, max)));
      }
    }
    std::sort(shown.begin(), shown.end());
    std::string out;
    for (const auto& [type, look] : shown) out += (out.empty() ? "" : ",") + look;
    return out.empty() ? std::string("-") : out;
  });
  // The first four achievement rows as drawn, in list order: "VISIT:waiting:1/1" (the reward waits),
  // "GET_STAR:3/50:x0" (progress and rewards collected), "CLEAR_THEME:done".
  state("ui.achievement_rows", [] {
    // Indexed by the numeric achievement type, so the order must match that enum's values; a
    // number outside the table shows as "?".
    static constexpr const char* kTypes[] = {"VISIT", "VIEW_AD", "GET_STAR", "CLEAR_THEME"};
    std::vector<std::pair<float, std::string>> shown;
    if (engine::Scene* scene = engine::SceneManager::Active()) {
      std::vector<ScrollAchievementItem*> rows;
      scene->root()->CollectInTree(rows);
      const auto on = [](engine::Node* n) { return n && n->IsActiveInTree(); };
      const auto value = [](ImageNumber* n) { return n ? n->m_number_value : -1; };
      for (ScrollAchievementItem* row : rows) {
        // Rows scrolled out of the box can still be active, so being active is not enough here.
        if (!row->m_data || !row->node()->IsActiveInTree() || !InsideItsList(row->node())) continue;
        const int type = int(row->m_data->type);
        std::string look = type >= 0 && type < 4 ? kTypes[type] : "?";
        // Complete is tested before clear, so a row with both marks active reads as done.
        if (on(row->m_obj_complete))
          look += ":done";
        else if (on(row->m_obj_clear))
          look += fmt::format(":waiting:{}/{}", value(row->m_num_current), value(row->m_num_max));
        else
          look += fmt::format(":{}/{}:x{}", value(row->m_num_current), value(row->m_num_max),
                              value(row->m_num_clear_count));
        // The height is negated so that the ascending sort puts the top row first: heights 200 and
        // 100 become -200 and -100.
        shown.emplace_back(-row->node()->WorldPosition().y, look);
      }
    }
    std::sort(shown.begin(), shown.end());
    std::string out;
    for (size_t i = 0; i < shown.size() && i < 4; ++i) out += (i ? "," : "") + shown[i].second;
    return out.empty() ? std::string("-") : out;
  });
  state("ui.backdrop", [] {
    engine::Node* back = UIManager::Instance()->m_trans_back;
    // Reads the backdrop's own switch, regardless of whether its parents are active. No backdrop
    // at all reads "off".
    return std::string(back && back->IsActiveSelf() ? "on" : "off");
  });
}

void Main::OnDestroy() {
  m_states.clear();
}

void Main::Start() {
  engine::StartSequence(this, Run());
}

engine::Sequence Main::Run() {
  // Connected before any data is loaded below, the same order the loading scene keeps.
  ConnectProgressServices();
  // Started straight into the main scene (tests, --start-scene Main): load what the loading scene would.
  if (!DataManager::HasInstance() || !DataManager::Instance().stage ||
      DataManager::Instance().stage->m_mode_data.empty()) {
    // A hub without stage data, or with an empty mode list, counts as not loaded as well.
    engine::Log::Info("Main: no data loaded yet, loading it now");
    StartupLoad::LoadAllData();
  }
  UIManager* ui = UIManager::Instance();
  // The interface comes after the data, since the screens it opens can then read the hub.
  ui->Init();
  ui->OpenScene(UIManager::SCENE_TYPE::TITLE);
  // The title gets one frame before the game manager is set up.
  co_await engine::WaitFrame();
  GameManager::Instance()->Init();

  // A reference to the stored request, not a copy, so clearing the flag below lasts.
  DebugStageRequest& debug = PendingDebugStage();
  if (debug.requested) {
    // Cleared before the permission check, so a request is used up even when refused, and a later
    // visit to the main scene stays on the title.
    debug.requested = false;
    if (!DebugPopupKeys::Enabled()) {
      engine::Log::Error("Main: --stage is a developer entry; start a release build with --debug to use it");
    } else {
      // The in-game screen is opened before the stage is started on it, and the game manager has
      // been set up by now.
      ui->OpenScene(UIManager::SCENE_TYPE::INGAME);
      OpenStageForDebug(debug.mode, debug.theme, debug.stage, debug.daily);
    }
  }
}

void Main::Update(float /*dt*/) {
  // From here the first match takes the press: the ad, then the game service's view, then the test
  // panel, and only then the game's own screens. Moving a branch would let a covered layer react
  // to the key.
  if (!engine::Input::BackPressed()) return;
  // A full-screen ad, one of the game service's views or a developer test screen covers the game: the key
  // is theirs.
  if (AdManager::HasInstance() && AdManager::Instance()->IsShowingFullScreen()) {
    AdManager::Instance()->BackPressed();
  } else if (GameServiceManager::Instance().IsShowingView()) {
    GameServiceManager::Instance().BackPressed();
  } else if (DebugTestScreens::Instance() && DebugTestScreens::Instance()->IsOpen()) {
    DebugTestScreens::Instance()->Close();
  } else {
    // Called for its effect, despite a name that reads like a question; nothing here uses a
    // result.
    UIManager::Instance()->IsAndroidBackKey();
  }
}
