# Browser build (Emscripten). Included from the top-level CMakeLists.txt when EMSCRIPTEN.
#
# The SDL2 family, FreeType, HarfBuzz, fmt and nlohmann_json come from the wasm prefix that
# tools/web/build-prefix.sh builds from Debian's sources (tools/bootstrap.sh --web runs it). Emscripten's own
# SDL2 port is never used: it would download its sources at build time.
#
# The host tools cannot run as wasm, so the web build takes its baked assets from a native build's bake step
# (HEXFIT_WEB_BAKED_FROM, by default build/test/assets_baked, which tools/test.sh produces) and packs them.

set(HEXFIT_WEB_PREFIX_DEFAULT "$ENV{HEXFIT_WEB_PREFIX}")
if(NOT HEXFIT_WEB_PREFIX_DEFAULT)
  set(HEXFIT_WEB_PREFIX_DEFAULT "$ENV{HOME}/.cache/hexfit/web-prefix-3")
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

# The size build optimises across the whole program at link time (about 0.1 MB less wasm).
add_compile_options($<$<CONFIG:MinSizeRel>:-flto>)
add_link_options($<$<CONFIG:MinSizeRel>:-flto>)

# fmt from its headers, with a fixed digit-group separator: the game never formats by locale, and fmt's
# locale support would pull in all of the C++ library's locale facets (about 0.1 MB of wasm).
add_compile_definitions(FMT_HEADER_ONLY "FMT_STATIC_THOUSANDS_SEPARATOR=','")

# clang 14 warns on every coroutine that it still takes std::experimental::coroutine_traits (which
# engine/seq/Coroutine.h maps for libc++ 13 on purpose).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The linked script goes through Debian's terser (tools/web/minify.js); tools/bootstrap.sh --web installs it.
find_program(HEXFIT_NODE_FOR_WEB NAMES node nodejs REQUIRED)
set(HEXFIT_TERSER_ROOT "/usr/share/nodejs" CACHE PATH "Folder that holds Debian's node modules (terser)")
if(NOT EXISTS "${HEXFIT_TERSER_ROOT}/terser/package.json")
  message(FATAL_ERROR "No terser under ${HEXFIT_TERSER_ROOT}: run tools/bootstrap.sh --web (Debian's node-terser).")
endif()

# Library functions that SDL's audio needs at run time but that the linker cannot see being used.
set(HEXFIT_WEB_JS_FUNCS "${CMAKE_BINARY_DIR}/web-library-funcs.txt")
file(WRITE "${HEXFIT_WEB_JS_FUNCS}" "$autoResumeAudioContext\n$dynCall\n")

# hexfit_web_executable(target): turns the app into hexfit.js + hexfit.wasm + hexfit.data beside the page
# (index.html from web/). The asset roots are preloaded at the same paths the native build uses, so the
# code that finds them needs no browser case.
function(hexfit_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # The data package: one gzipped tar of the asset roots at the same paths the native build uses, which
  # the page fetches beside the wasm and unpacks into the file system before main (web/shell.js and
  # engine/web/package.pre.js). Gzip over the whole package shrinks the tables many times and the file list
  # to nothing. Left out: the full and half-size atlas pages (the browser draws the 256-colour set in
  # atlas/palette/) and the CJK and Devanagari fonts, which the game fetches from fonts/ beside the page
  # when such a language is chosen.
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/hexfit-data-files.txt")
  set(files)
  file(GLOB_RECURSE source_files CONFIGURE_DEPENDS "${HEXFIT_SOURCE_ASSETS}/*")
  list(APPEND files ${source_files})
  set(fetched_fonts)
  if(EXISTS "${HEXFIT_WEB_BAKED_FROM}")
    file(GLOB_RECURSE baked_files CONFIGURE_DEPENDS "${HEXFIT_WEB_BAKED_FROM}/*")
    foreach(f IN LISTS baked_files)
      file(RELATIVE_PATH rel "${HEXFIT_WEB_BAKED_FROM}" "${f}")
      if(rel MATCHES "^atlas/atlas_[^/]*\\.png$")
        continue()
      elseif(rel MATCHES "^fonts/(NotoSansCJK|Lohit-)")
        list(APPEND fetched_fonts "${f}")
        continue()
      endif()
      list(APPEND files "${f}")
    endforeach()
  else()
    message(WARNING "No baked assets at ${HEXFIT_WEB_BAKED_FROM}: build the native test preset first "
      "(cmake --preset test && cmake --build --preset test); the page will lack the atlas, fonts and sounds.")
  endif()
  # Paths in the tar are absolute paths without their leading slash: the baked folder is packed where the
  # game looks for it (HEXFIT_BAKED_ASSETS), through a link of that name in the build folder.
  set(baked_link "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/hexfit-data-root")
  set(lines "")
  foreach(f IN LISTS files)
    string(REPLACE "${HEXFIT_WEB_BAKED_FROM}/" "${HEXFIT_BAKED_ASSETS}/" packed "${f}")
    string(REGEX REPLACE "^/" "" packed "${packed}")
    string(APPEND lines "${packed}\n")
  endforeach()
  file(WRITE "${listing}" "${lines}")
  set(data "$<TARGET_FILE_DIR:${target}>/hexfit.data")
  # The baked folder is packed under the path the game reads it from: a stand-in root in the build folder
  # links the source assets and the baked folder at their game paths.
  get_filename_component(source_parent "${HEXFIT_SOURCE_ASSETS}" DIRECTORY)
  get_filename_component(baked_parent "${HEXFIT_BAKED_ASSETS}" DIRECTORY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${baked_link}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${baked_link}${source_parent}" "${baked_link}${baked_parent}"
    COMMAND ${CMAKE_COMMAND} -E create_symlink "${HEXFIT_SOURCE_ASSETS}" "${baked_link}${HEXFIT_SOURCE_ASSETS}"
    COMMAND ${CMAKE_COMMAND} -E create_symlink "${HEXFIT_WEB_BAKED_FROM}" "${baked_link}${HEXFIT_BAKED_ASSETS}"
    COMMAND ${CMAKE_COMMAND} -E chdir "${baked_link}" ${CMAKE_COMMAND} -E tar cfz "${data}" --format=pax
      "--files-from=${listing}"
    VERBATIM)
  if(fetched_fonts)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:${target}>/fonts"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fetched_fonts} "$<TARGET_FILE_DIR:${target}>/fonts"
      VERBATIM)
  endif()
  target_link_options(${target} PRIVATE
    # The size build's last optimisation runs at -Oz (0.1 MB less wasm than -Os; the code stays -Os).
    "$<$<CONFIG:MinSizeRel>:-Oz>"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=64MB"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "-lidbfs.js"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString','addRunDependency','removeRunDependency']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_hexfit_web_start','_hexfit_web_back','_hexfit_web_state','_hexfit_web_node_point']"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/web/storage.pre.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/web/package.pre.js"
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${HEXFIT_WEB_JS_FUNCS}"
    "SHELL:-s MIN_WEBGL_VERSION=1"
    "SHELL:-s MAX_WEBGL_VERSION=2")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/engine/web/storage.pre.js"
    "${CMAKE_SOURCE_DIR}/engine/web/package.pre.js")
  # Relink (and so repack) when the assets change.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${source_files} ${baked_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env "NODE_PATH=${HEXFIT_TERSER_ROOT}" "${HEXFIT_NODE_FOR_WEB}"
      "${CMAKE_SOURCE_DIR}/tools/web/minify.js" "$<TARGET_FILE:${target}>"
    VERBATIM)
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
