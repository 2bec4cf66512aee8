# --dump-progress reads only: every file of a data folder (names and bytes) is the same after it.
#   cmake -DHEXFIT=<game> -DDATA=<folder> -P DumpReadsOnly.cmake
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# A launch on a day long past: the missions it draws are stale today, so a launch today would redraw them.
file(WRITE ${DATA}/old_day.script "clock 2026-01-05T08:00:00\nwait 4\nquit\n")
execute_process(COMMAND ${RUNNER} ${HEXFIT} --headless --size 72x128 --data-dir ${DATA}/folder --script ${DATA}/old_day.script
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the set-up run failed (${rc}): ${err}")
endif()
# A save a kill cut short: the dump shows it, the next real start finishes it; the dump leaves it be.
file(WRITE ${DATA}/folder/Data/writes.journal
     "{\"files\":[{\"path\":\"prefs.json\",\"text\":\"{\\\"KEY_GET_STAR_COUNT\\\":7}\"}]}")

function(fingerprint out)
  file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${DATA}/folder ${DATA}/folder/*)
  list(SORT files)
  set(lines "")
  foreach(f ${files})
    if(IS_DIRECTORY ${DATA}/folder/${f})
      string(APPEND lines "${f}/\n")
    else()
      file(SHA256 ${DATA}/folder/${f} hash)
      file(TIMESTAMP ${DATA}/folder/${f} stamp "%s")
      string(APPEND lines "${f} ${hash} ${stamp}\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

fingerprint(before)
execute_process(COMMAND ${RUNNER} ${HEXFIT} --dump-progress --data-dir ${DATA}/folder
                RESULT_VARIABLE rc OUTPUT_VARIABLE dump ERROR_VARIABLE err)
fingerprint(after)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--dump-progress failed (${rc}): ${err}")
endif()
if(NOT before STREQUAL after)
  message(FATAL_ERROR "--dump-progress changed the data folder:\nbefore:\n${before}after:\n${after}")
endif()
string(JSON stars GET "${dump}" counters stars)
if(NOT stars EQUAL 7)
  message(FATAL_ERROR "the dump does not show the pending save (stars ${stars}, expected 7)")
endif()
string(JSON day GET "${dump}" daily time)
message(STATUS "dump left ${DATA}/folder untouched; it shows 7 stars and missions of ${day}")

# A folder that does not exist stays absent.
execute_process(COMMAND ${RUNNER} ${HEXFIT} --dump-progress --data-dir ${DATA}/absent RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(EXISTS ${DATA}/absent)
  message(FATAL_ERROR "--dump-progress created ${DATA}/absent")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--dump-progress of a missing folder failed (${rc})")
endif()
