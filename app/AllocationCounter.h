#pragma once
// Counts global operator new calls while a --bench-frames run measures (off otherwise).
#include "engine/app/App.h"

namespace hexfit {

engine::AllocationCounter AllocationCounting();

}  // namespace hexfit
