#pragma once
// The whole progress model as one JSON document (modes, themes, stages, counters, settings, daily missions,
// achievements), for `hexfit --dump-progress`, tests and support.
#include <nlohmann/json.hpp>

#include <string>

nlohmann::ordered_json DumpProgress();

// For `hexfit --dump-progress`: runs the start-up load (StartupLoad::LoadAllData, which applies the start-up
// rules and may write the daily file like any launch) over the data directory and asset roots already set,
// and returns the model as indented JSON.
std::string LoadAndDumpProgress();
