# Browser build (Emscripten). Included from the top-level CMakeLists.txt when EMSCRIPTEN.
#
# The SDL2 family, FreeType, HarfBuzz, fmt and nlohmann_json come from the wasm prefix that
# tools/web/build-prefix.sh builds from Debian's sources (tools/bootstrap.sh --web runs it). Emscripten's own
# SDL2 port is never used: it would download its sources at build time.
#
# The host tools cannot run as wasm, so the web build takes its baked assets from a native build's bake step
# (HEXFIT_WEB_BAKED_FROM, by default build/test/assets_baked, which tools/test.sh produces) and preloads them.

set(HEXFIT_WEB_PREFIX_DEFAULT "$ENV{HEXFIT_WEB_PREFIX}")
if(NOT HEXFIT_WEB_PREFIX_DEFAULT)
  set(HEXFIT_WEB_PREFIX_DEFAULT "$ENV{HOME}/.cache/hexfit/web-prefix")
endif()
set(HEXFIT_WEB_PREFIX "${HEXFIT_WEB_PREFIX_DEFAULT}" CACHE PATH "wasm prefix built by tools/web/build-prefix.sh")
if(NOT EXISTS "${HEXFIT_WEB_PREFIX}/.hexfit-prefix-stamp")
  message(FATAL_ERROR "No wasm prefix at ${HEXFIT_WEB_PREFIX}: run tools/web/build-prefix.sh "
    "(or tools/bootstrap.sh --web) first, or set HEXFIT_WEB_PREFIX.")
endif()

set(HEXFIT_WEB_BAKED_FROM "${CMAKE_SOURCE_DIR}/build/test/assets_baked" CACHE PATH
  "Baked assets from a native build, preloaded into the browser build")

# Search the prefix before Emscripten's sysroot (whose SDL2 config is a stub that asks for the port).
list(PREPEND CMAKE_FIND_ROOT_PATH "${HEXFIT_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${HEXFIT_WEB_PREFIX}")
set(SDL2_DIR "${HEXFIT_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)

find_package(SDL2 REQUIRED CONFIG)
# SDL_image reads PNG and JPEG through its bundled stb_image, yet its config still asks for the libraries.
foreach(stand_in JPEG::JPEG PNG::PNG)
  if(NOT TARGET ${stand_in})
    add_library(${stand_in} INTERFACE IMPORTED)
  endif()
endforeach()
find_package(SDL2_image REQUIRED CONFIG)
# HarfBuzz's config names Threads::Threads (Emscripten's single-threaded libc stubs, no -pthread).
find_package(Threads REQUIRED)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

set(HEXFIT_WEB_SDL_LIBS SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static)

# C++ exceptions work as on the desktop (Emscripten's default would abort at the first throw, and the JSON
# library reports bad input by throwing). They cost about 0.1 MB of wasm; OFF only to measure.
option(HEXFIT_WEB_EXCEPTIONS "Catchable C++ exceptions in the browser build" ON)
if(HEXFIT_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# clang 14 warns on every coroutine that it still takes std::experimental::coroutine_traits (which
# engine/seq/Coroutine.h maps for libc++ 13 on purpose).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Library functions that SDL's audio needs at run time but that the linker cannot see being used.
set(HEXFIT_WEB_JS_FUNCS "${CMAKE_BINARY_DIR}/web-library-funcs.txt")
file(WRITE "${HEXFIT_WEB_JS_FUNCS}" "$autoResumeAudioContext\n$dynCall\n")

# hexfit_web_executable(target): turns the app into hexfit.js + hexfit.wasm + hexfit.data beside the page
# (index.html from web/). The asset roots are preloaded at the same paths the native build uses, so the
# code that finds them needs no browser case.
function(hexfit_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # (SHELL: keeps CMake from merging the repeated --preload-file flags.)
  set(preload "SHELL:--preload-file ${HEXFIT_SOURCE_ASSETS}@${HEXFIT_SOURCE_ASSETS}")
  if(EXISTS "${HEXFIT_WEB_BAKED_FROM}")
    list(APPEND preload "SHELL:--preload-file ${HEXFIT_WEB_BAKED_FROM}@${HEXFIT_BAKED_ASSETS}")
  else()
    message(WARNING "No baked assets at ${HEXFIT_WEB_BAKED_FROM}: build the native test preset first "
      "(cmake --preset test && cmake --build --preset test); the page will lack the atlas, fonts and sounds.")
  endif()
  target_link_options(${target} PRIVATE
    ${preload}
    # The package is LZ4-compressed (the JSON tables shrink several times; the PNG atlas and fonts barely)
    # and files are decompressed chunk by chunk when read, so the data also stays small in memory.
    "SHELL:-s LZ4=1"
    # The size build's last optimisation runs at -Oz (0.1 MB less wasm than -Os; the code stays -Os).
    "$<$<CONFIG:MinSizeRel>:-Oz>"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=64MB"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "-lidbfs.js"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_hexfit_web_start','_hexfit_web_back','_hexfit_web_state','_hexfit_web_node_point']"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/web/storage.pre.js"
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${HEXFIT_WEB_JS_FUNCS}"
    "SHELL:-s MIN_WEBGL_VERSION=1"
    "SHELL:-s MAX_WEBGL_VERSION=2")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/engine/web/storage.pre.js")
  # Relink when the assets change (the preload packs them into hexfit.data).
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${HEXFIT_SOURCE_ASSETS}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  if(EXISTS "${HEXFIT_WEB_BAKED_FROM}")
    file(GLOB_RECURSE baked_files CONFIGURE_DEPENDS "${HEXFIT_WEB_BAKED_FROM}/*")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${baked_files})
  endif()
  # The page and its script beside the outputs.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html"
      "$<TARGET_FILE_DIR:${target}>/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/shell.js"
      "$<TARGET_FILE_DIR:${target}>/shell.js"
    VERBATIM)
  # The loading screen's logo and background, which the page shows while the game downloads (baked beside
  # the native build's baked folder).
  get_filename_component(splash "${HEXFIT_WEB_BAKED_FROM}/../splash" ABSOLUTE)
  if(EXISTS "${splash}/logo_hexfit.png")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${splash}/logo_hexfit.png" "${splash}/bg_title.png"
        "$<TARGET_FILE_DIR:${target}>"
      VERBATIM)
  else()
    message(WARNING "No splash pictures at ${splash}: the page shows its loading line without the art.")
  endif()
endfunction()
