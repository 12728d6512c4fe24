# A screenshot asked for after a replay's end is of its last frame, and the run says so; never
# skipped in silence.
# cmake -DGAME=path/to/valdorix -DDIR=scratch/folder -P ScreenshotAfterReplay.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${GAME}" --headless --scene Practice --seed 3 --seconds 1 --data-dir "${DIR}/data"
                        --record "${DIR}/run.rec" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the headless recording failed: ${status}")
endif()
execute_process(COMMAND "${GAME}" --replay "${DIR}/run.rec" --data-dir "${DIR}/data" --screenshot "${DIR}/late.png"
                        --after 60 RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window replay failed: ${status}: ${said}")
endif()
if(NOT EXISTS "${DIR}/late.png")
  message(FATAL_ERROR "no screenshot was written: ${said}")
endif()
if(NOT said MATCHES "before --after 60.000: the screenshot shows its last frame")
  message(FATAL_ERROR "the early end was not told: ${said}")
endif()
