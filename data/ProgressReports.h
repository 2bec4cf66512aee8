#pragma once
// What the progress rules report while they change the player's progress: a stage started or cleared and
// how long it took, hints gained and where, the star and theme quests, a theme's progress after a clear,
// and the moments the ad pacing allows an interstitial. The rules only raise these; the service side
// (analytics, the game service, the ad facade) listens (services/ProgressServices.cpp). The one set lives
// for the whole run, across new data hubs, so one subscription lasts.
#include "core/Enums.h"
#include "engine/base/Event.h"

class AdsNode;

struct ProgressReports {
  EventVoid m_event_stage_start;                         // a normal (not daily) stage started
  EventInteger m_event_clear_time;                       // seconds a cleared stage took, under 1200 only
  EventVoid m_event_stage_clear;                         // a normal stage cleared
  Event<GET_HINT_PLACE, int> m_event_get_hint;           // hints gained, before they are added
  Event<MODE_TYPE, int> m_event_quest_theme;             // a theme quest counted a cleared theme
  EventInteger m_event_quest_star;                       // star quest steps reached (stars / step)
  Event<MODE_TYPE, int, double> m_event_theme_progress;  // mode, theme, percent of it cleared
  Event<AdsNode&, INTERSTITIAL_TYPE> m_event_interstitial_due;  // the pacing allows one now

  static ProgressReports& Instance();
};
