# A window run waiting for --after game seconds while the game stands paused (the pause popup, an
# advertisement's card) ends after a while with the picture of the paused frame and says so; it
# never waits for ever.
# cmake -DGAME=path/to/valdorix -DDIR=scratch/folder -P ScreenshotWhilePaused.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
file(WRITE "${DIR}/pause.txt" "1 key p down\n1.1 key p up\n")
execute_process(COMMAND "${GAME}" --scene Game --seed 3 --data-dir "${DIR}/data" --script "${DIR}/pause.txt"
                        --screenshot "${DIR}/paused.png" --after 3
                RESULT_VARIABLE status ERROR_VARIABLE said TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the paused window run failed: ${status}: ${said}")
endif()
if(NOT EXISTS "${DIR}/paused.png")
  message(FATAL_ERROR "no screenshot was written: ${said}")
endif()
if(NOT said MATCHES "The game clock stood still \\(paused\\) for 10\\.000 s at [0-9.]+ s of game time, before --after 3\\.000: the screenshot shows the paused frame")
  message(FATAL_ERROR "the early end was not told: ${said}")
endif()
