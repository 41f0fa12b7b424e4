# Runs `ravlin --headless` without --data-dir, with the user's data folder and the temporary folder pointed
# into WORK_DIR: the run must leave the user's save file unmade and take its own scratch folder away at exit.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/tmp)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK_DIR}/home TMPDIR=${WORK_DIR}/tmp
                        ${RAVLIN} --headless --frames 30
                RESULT_VARIABLE code OUTPUT_VARIABLE summary ERROR_VARIABLE log TIMEOUT 30)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${summary}\n${log}")
endif()
if(EXISTS ${WORK_DIR}/home/ravlin)
  message(FATAL_ERROR "a headless run wrote into the user's data folder ${WORK_DIR}/home/ravlin")
endif()
file(GLOB left_behind ${WORK_DIR}/tmp/*)
if(left_behind)
  message(FATAL_ERROR "the scratch folder outlived the run: ${left_behind}")
endif()
if(NOT log MATCHES "Game run 1")
  message(FATAL_ERROR "the run did not play on a fresh save file:\n${log}")
endif()
