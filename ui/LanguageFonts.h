#pragma once
// Texts are drawn with the font face of the language the player reads: the font map follows the hub's
// language event from the first text on. Called once the hub exists (again after a new hub).
void FollowLanguageWithFonts();
