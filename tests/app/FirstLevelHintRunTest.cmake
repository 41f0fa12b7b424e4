# Plays level 1 headless twice in one data directory. On the fresh save the first level's hint shows, points to a
# token, then to the bridge, and ends at the player bot's first payment; the second run, a restart of the
# executable on the same save, shows no hint at all.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(play_first_level result)
  execute_process(COMMAND ${RAVLIN} --headless --level 1 --seed 1 --data-dir ${WORK_DIR}
                  RESULT_VARIABLE code OUTPUT_VARIABLE summary ERROR_VARIABLE log TIMEOUT 30)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}\n${summary}\n${log}")
  endif()
  if(NOT summary MATCHES "Level 1: the player won")
    message(FATAL_ERROR "the player bot did not win level 1: ${summary}")
  endif()
  set(${result} "${log}" PARENT_SCOPE)
endfunction()

play_first_level(first)
string(FIND "${first}" "First-level hint: Collect your colour" collect)
string(FIND "${first}" "First-level hint: Pay the steps with your number" pay)
string(FIND "${first}" "First-level hint: done, the player has paid for a step" done)
if(collect EQUAL -1 OR pay EQUAL -1 OR done EQUAL -1 OR NOT collect LESS pay OR NOT pay LESS done)
  message(FATAL_ERROR "on a fresh save the hint did not go from the token to the bridge to done:\n${first}")
endif()

play_first_level(second)
if(second MATCHES "First-level hint")
  message(FATAL_ERROR "the hint came back after the first payment:\n${second}")
endif()
