#pragma once
// Every text id the game looks up with TranslateManager::GetLanguageText (the achievement titles come from
// "Tables/mission"). "Tables/language" must hold each of them in every column.
inline constexpr const char* kTextIds[] = {
    "In_Game_Result_1st",
    "In_Game_Result_1st_2",
    "In_Game_Result_2nd",
    "In_Game_Result_2nd_2",
    "In_Game_Result_3rd",
    "In_Game_Pause_Sample",
    "In Game_Reward_Sample_1",
    "In Game_Reward_Sample_2",
    "Sub_Option_Sample_1",
    "Sub_Option_Sample_2",
    "Sub_Option_Sample_3",
    "Sub_Option_Sample_4",
    "Sub_Option_Sample_5",
    "Sub_Option_Sample_6",
    "Sub_Mode_open1_Sample_1",
    "Sub_Mode_open1_Sample_2",
    "Sub_Mode_open2_Sample_1",
    "Sub_Mode_open2_Sample_2",
    "Sub_Mode_open2_Sample_3",
    "Sub_Daily_mission_Pop_up1_1",
    "Sub_Daily_mission_Pop_up1_2",
    "Sub_Daily_mission_Pop_up2_2",
    "Sub_Daily_mission_Pop_up3",
    "Sub_Daily_mission_Sample",
    "Daily_Gift_Sample_2",
    "Daily_Gift_Sample_3",
    "mission_Pop_up_1",
    "Sub_Exit_Sample",
    "Notice_Hint_Title",
    "Notice_Hint_Info",
    "Intro_Loading",
    "Mode_Classic",
    "Mode_Double",
    "Mode_Trick",
};

// The ids used as format strings: each text holds the placeholder {0} in every language.
inline constexpr const char* kFormatTextIds[] = {
    "In_Game_Result_3rd",      "Sub_Mode_open1_Sample_2",     "Sub_Mode_open2_Sample_2",
    "Sub_Mode_open2_Sample_3", "Sub_Daily_mission_Pop_up1_2", "Daily_Gift_Sample_2",
};
