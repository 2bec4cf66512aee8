#pragma once
// The service side of the progress rules: analytics hears the stage timer, clears, hints and quests, the
// game service hears a theme's progress, the ad facade answers the ad pacing, and analytics reads the
// selected stage from the data hub. Connected once per run, before the first load; later calls do nothing.
void ConnectProgressServices();
