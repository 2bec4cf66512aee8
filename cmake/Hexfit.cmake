# Shared build helpers.

set(HEXFIT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)

# The same floating-point results on every processor: no fused multiply-add behind the code's back (ARM
# contracts a*b+c by default; x86-64 without -mfma cannot).
add_compile_options(-ffp-contract=off)

if(HEXFIT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HEXFIT_FUZZ)
  # Every library is instrumented for the fuzzer's coverage; only the fuzz targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# hexfit_warnings(target): the project's warning set.
function(hexfit_warnings target)
  target_compile_options(${target} PRIVATE ${HEXFIT_WARNINGS})
endfunction()

# hexfit_library(name DIRS dir... [EXCLUDE regex] [DEPS ...]): a static library over every .cpp below the dirs
# (an interface library while the folder has no sources yet). Include paths are the source root, so
# code includes "core/HexaManager.h" and the like.
function(hexfit_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB_RECURSE more CONFIGURE_DEPENDS "${d}/*.cpp")
    list(APPEND srcs ${more})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    hexfit_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hexfit_test(name DEPS ...): one GoogleTest executable over every .cpp in the current folder.
function(hexfit_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    HEXFIT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    HEXFIT_SOURCE_ASSETS="${HEXFIT_SOURCE_ASSETS}"
    HEXFIT_BAKED_ASSETS="${HEXFIT_BAKED_ASSETS}")
  hexfit_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
