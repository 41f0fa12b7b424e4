# Runs `ravlin --headless` where it must refuse to play: a screenshot that cannot be written, and a data folder
# that another copy of the game holds (its lock taken by `flock`). Each must end with a non-zero exit code and
# one line saying why.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(expect_refusal name expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code 0\n${out}\n${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: no \"${expected}\" in\n${err}")
  endif()
endfunction()

expect_refusal("screenshot on a full disk" "--screenshot: cannot write /dev/full: No space left on device"
               ${RAVLIN} --headless --frames 3 --data-dir ${WORK_DIR} --screenshot /dev/full)
expect_refusal("second copy" "Another copy of the game is using the data folder ${WORK_DIR}"
               flock -o ${WORK_DIR}/save.db.lock ${RAVLIN} --headless --frames 3 --data-dir ${WORK_DIR})
