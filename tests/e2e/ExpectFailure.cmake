# Runs a script that must fail: a non-zero exit and, in its output, the text after "# expect-failure: " on
# the script's first line.
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
string(REGEX REPLACE "^# expect-failure: " "" expected "${first}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${RUNNER} ${HEXFIT} --headless --script ${SCRIPT} --out ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} should have failed but exited 0\n${out}${err}")
endif()
string(FIND "${out}${err}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SCRIPT}: expected \"${expected}\" in the output\n${out}${err}")
endif()
message(STATUS "failed as expected (exit ${result}): ${expected}")
