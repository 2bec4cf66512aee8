# The progress through the game service's saved game, as a player's machine goes through it: one run saves,
# the progress files are deleted, a first launch loads it back. The whole progress (--dump-progress) after
# the load equals the one before the deletion. The runs turn the developer keys on with --debug.
#   cmake -DHEXFIT=<game> -DRUNNER=<emulator or empty> -DDIR=<scripts> -DDATA=<folder> -DOUT=<folder> -P CloudRoundTrip.cmake
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

function(run what)
  execute_process(COMMAND ${RUNNER} ${HEXFIT} --headless --debug --data-dir ${DATA} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}): ${err}")
  endif()
  set(run_out "${out}" PARENT_SCOPE)
endfunction()

run("the saving run" --ads-sim fill_rate=0 --stage 1 1 14 --script ${DIR}/cloud_save.script --out ${OUT})
run("the dump before" --dump-progress)
set(before "${run_out}")
if(NOT EXISTS ${DATA}/cloud/savedata.snapshot)
  message(FATAL_ERROR "no saved game in ${DATA}/cloud")
endif()
file(REMOVE_RECURSE ${DATA}/Data ${DATA}/prefs.json)
run("the fresh dump" --dump-progress)
if(run_out STREQUAL before)
  message(FATAL_ERROR "deleting Data and prefs.json changed nothing; the check would prove nothing")
endif()
run("the loading run" --ads-sim fill_rate=0 --script ${DIR}/cloud_load.script --out ${OUT})
run("the dump after" --dump-progress)
if(NOT run_out STREQUAL before)
  file(WRITE ${OUT}/cloud_before.json "${before}")
  file(WRITE ${OUT}/cloud_after.json "${run_out}")
  message(FATAL_ERROR "the progress loaded back differs; see ${OUT}/cloud_before.json and cloud_after.json")
endif()
message(STATUS "the progress came back whole (${DATA})")
