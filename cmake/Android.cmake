# Android build (the NDK's toolchain, driven by android/app/build.gradle). Included from the top-level
# CMakeLists.txt when ANDROID.
#
# The SDL2 family comes from its own sources, of the versions Debian 12 ships, which
# tools/android/fetch-deps.sh downloads, checks and unpacks into HEXFIT_ANDROID_DEPS; fmt and nlohmann-json
# come from Debian's source packages. Everything is built here as part of the app.
set(HEXFIT_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/deps" CACHE PATH "Sources unpacked by tools/android/fetch-deps.sh")
foreach(dep SDL2 SDL2_image SDL2_ttf SDL2_mixer fmt json)
  if(NOT EXISTS "${HEXFIT_ANDROID_DEPS}/${dep}/CMakeLists.txt")
    message(FATAL_ERROR "No ${dep} sources in ${HEXFIT_ANDROID_DEPS}: run tools/android/fetch-deps.sh first")
  endif()
endforeach()

# The game reads its assets from the APK's root (engine/device/PackagedAssets.cpp).
set(HEXFIT_BAKED_ASSETS "" CACHE PATH "" FORCE)

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${HEXFIT_ANDROID_DEPS}/SDL2 ${CMAKE_BINARY_DIR}/deps/SDL2)

# PNG through the bundled stb_image; nothing else the game does not load.
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(off AVIF JPG JXL TIF WEBP)
  set(SDL2IMAGE_${off} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${HEXFIT_ANDROID_DEPS}/SDL2_image ${CMAKE_BINARY_DIR}/deps/SDL2_image)

# FreeType and HarfBuzz from the release's external folder (Devanagari needs the shaper).
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${HEXFIT_ANDROID_DEPS}/SDL2_ttf ${CMAKE_BINARY_DIR}/deps/SDL2_ttf)

# The baked sounds are Ogg Vorbis: stb_vorbis, and no other decoder.
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)
foreach(off CMD FLAC MOD MIDI MP3 OPUS WAVPACK)
  set(SDL2MIXER_${off} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${HEXFIT_ANDROID_DEPS}/SDL2_mixer ${CMAKE_BINARY_DIR}/deps/SDL2_mixer)

add_subdirectory(${HEXFIT_ANDROID_DEPS}/fmt ${CMAKE_BINARY_DIR}/deps/fmt)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory(${HEXFIT_ANDROID_DEPS}/json ${CMAKE_BINARY_DIR}/deps/json)
