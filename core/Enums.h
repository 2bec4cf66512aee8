#pragma once
// The enumerations every part of the game shares. Stored as their integer values in tables and save files.

enum class MODE_TYPE : int { NONE = 0, CLASSIC = 1, DOUBLE = 2, TRICK = 3, MAX = 4 };

enum class GAME_TYPE : int { NORMAL = 0, DAILY = 1 };

// Every in-game control acts only in PLAY.
enum class GAME_STATE : int { START_EFFECT = 0, PLAY = 1, END_EFFECT = 2, END = 3 };

enum class MAP_TILE_TYPE : int { EMPTY = 0, ENABLE = 1, OBSTACLE = 2 };

// RESET_BLOCK is only used by the block views while a block slides back; the model never sets it.
enum class BLOCK_STATE : int { SELECTED = 0, PUT_MAP = 1, PUT_WAIT = 2, RESET_BLOCK = 3 };

// 2 and 6 are reserved and never set.
enum class NOTICE_TYPE : int {
  NONE = 0,
  OPEN_MODE_STAR = 1,
  OPEN_MODE_LACK_STAR = 3,
  DAILY_MISSION_OPEN = 4,
  DAILY_MISSION_ALREADY = 5,
  DAILY_MISSION_LACK_STAR = 7,
  OPEN_THEME = 8,
  OPEN_THEME_LACK_STAR = 9,
};

enum class DAILY_MISSION_TYPE : int { EASY = 0, NORMAL = 1, JUNIOR = 2, HARD = 3, MASTER = 4 };

enum class ACHIEVEMENT_TYPE : int { VISIT = 0, VIEW_AD = 1, GET_STAR = 2, CLEAR_THEME = 3 };

enum class ACHIEVEMENT_STATE : int { ENABLE = 0, CLEAR = 1, COMPLETE = 2 };

enum class IN_HOUSE_ADS_TYPE : int { LANTERN = 0, ORCHARD = 1, HINT = 2, MAX = 3 };

// The screens and popups of the main scene, as the screen manager names them (`UIManager::SCENE_TYPE`,
// `UIManager::POPUP_TYPE`). Declared here so stage play can ask for one without knowing the screen side.
enum class SCENE_TYPE {
  NONE = 0,
  TITLE = 1,
  THEME_LIST = 2,
  STAGE_LIST = 3,
  DAILY_LIST = 4,
  QUEST_LIST = 5,
  INGAME = 6,
};

enum class POPUP_TYPE {
  NONE = 0,
  POPUP_NOTICE = 1,
  POPUP_QUIT = 2,
  POPUP_NOTICE_DAILY = 3,
  POPUP_REWARD = 4,
  POPUP_PAUSE = 5,
  POPUP_OPTION = 6,
  POPUP_HINT_VIDEO = 7,
  POPUP_NOTICE_HINT = 8,
  POPUP_RESULT_CLEAR_STAGE = 9,
  POPUP_RESULT_CLEAR_HINT_STAGE = 10,
  POPUP_RESULT_CLEAR_THEME = 11,
  POPUP_DAILY_CLEAR = 12,
  POPUP_DAILY_BONUS = 13,
  POPUP_NOTICE_THEME = 14,
  POPUP_ACHIEVEMENT_REWARD = 15,
};

// The sound manager's effect and button sounds (`SoundManager::SOUND_EFFECT_TYPE`, `SOUND_UI_TYPE`).
enum class SOUND_EFFECT_TYPE {
  BLOCK_SELECT = 0,
  BLOCK_PUT_FAIL = 1,
  BLOCK_PUT_MAP = 2,
  BLOCK_RESET = 3,
  BLOCK_CLEAR_EFFECT = 4,
  CLEAR_POPUP = 5,
  HINT_USE = 6,
  HINT_GET = 7,
  OPEN_MODE_THEME = 8,
  CAST_DICE = 9,
  THEME_CLEAR = 10,
};

enum class SOUND_UI_TYPE { NONE = 0, OK = 1, CANCEL = 2 };

// Where hints were gained, as the progress rules report it (the analytics facade names it
// `AnalyticsManager::GET_HINT_PLACE`). 6 is not used.
enum class GET_HINT_PLACE : int {
  DAILY_LOGIN = 0,
  DAILY_MISSION = 1,
  SHOW_AD_HINT_VIDEO = 2,
  SHOW_AD_INGAME = 3,
  CLEAR_STAGE_20TH = 4,
  CLEAR_THEME = 5,
  MISSION_LOGIN = 7,
  MISSION_SHOW_ADS = 8,
  MISSION_GET_STAR = 9,
  MISSION_CLEAR_THEME = 10,
};

// The interstitial slots (the ad facade names it `AdManager::INTERSTITIAL_TYPE`); the ad pacing asks for one.
enum class INTERSTITIAL_TYPE : int { INTERSTITIAL = 0, MAX = 1 };
