#pragma once
// The whole progress model as one JSON document (modes, themes, stages, counters, settings, daily missions,
// achievements), for `hexfit --dump-progress`, tests and support.
#include <nlohmann/json.hpp>

nlohmann::ordered_json DumpProgress();
