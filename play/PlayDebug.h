#pragma once
// Developer entry points of stage play (with the developer entries on, engine::App::DeveloperEntries).

// Selects the stage in the progress model, puts the in-game screen up (through the screen manager when
// it runs, else under the scene's canvas) and starts the stage. False (logged) when the stage table is
// missing.
bool OpenStageForDebug(int mode, int theme, int stage, bool daily);

// Puts every block of the running stage at its solution cell, as if dropped there (the F5 key of the
// in-game screen). False when no stage is in play.
bool DebugClearCurrentStage();
