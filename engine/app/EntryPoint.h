#pragma once
// Included by the file that defines main(). On Android, SDL's Java activity starts the game by calling
// SDL_main in the game's library: SDL's header renames main to it there. Elsewhere main stays main.
#if defined(__ANDROID__)
#include <SDL_main.h>
#endif
