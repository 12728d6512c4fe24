# A run recorded headless plays again in a window to the same trace, frame for frame.
# cmake -DGAME=path/to/valdorix -DDIR=scratch/folder -P WindowReplay.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${GAME}" --headless --scene Game --autoplay --seed 9 --seconds 4 --data-dir "${DIR}/data"
                        --record "${DIR}/run.rec" --trace "${DIR}/first.jsonl" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the headless recording failed: ${status}")
endif()
execute_process(COMMAND "${GAME}" --replay "${DIR}/run.rec" --data-dir "${DIR}/data" --trace "${DIR}/again.jsonl"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window replay failed: ${status}")
endif()
file(READ "${DIR}/first.jsonl" first)
file(READ "${DIR}/again.jsonl" again)
if(first STREQUAL "" OR NOT first STREQUAL again)
  message(FATAL_ERROR "the window replay's trace differs from the recorded run's")
endif()
