package com.hexfit.game;

import org.libsdl.app.SDLActivity;

/** The game's only activity: SDL2's activity, loading the SDL2 family and the game's own library. */
public class HexfitActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
