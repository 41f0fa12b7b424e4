# Runs `ravlin --headless` where it must refuse to play: a screenshot that cannot be written, a data folder that
# another copy of the game holds (its lock taken by `flock`), and content folders it cannot read (none, a file in
# its place, one without the game's scene, one without read access when not run as root). Each must end with a
# non-zero exit code and one line saying why.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# `expected` must be the whole of stderr when `only` is set, else a part of it.
function(expect_refusal name expected only where)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${where} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 30)
  if(code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code 0\n${out}\n${err}")
  endif()
  if(only AND NOT err STREQUAL "${expected}\n")
    message(FATAL_ERROR "${name}: expected the one line \"${expected}\", found\n${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: no \"${expected}\" in\n${err}")
  endif()
endfunction()

expect_refusal("screenshot on a full disk" "--screenshot: /dev/full is not a regular file" OFF
               ${SOURCE_DIR} ${RAVLIN} --headless --frames 3 --data-dir ${WORK_DIR} --screenshot /dev/full)
expect_refusal("second copy" "Another copy of the game is using the data folder ${WORK_DIR}" OFF ${SOURCE_DIR}
               flock -o ${WORK_DIR}/save.db.lock ${RAVLIN} --headless --frames 3 --data-dir ${WORK_DIR})

set(play ${RAVLIN} --headless --frames 3 --data-dir ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/none ${WORK_DIR}/file ${WORK_DIR}/no-scene/content/scenes ${WORK_DIR}/locked/content)
file(TOUCH ${WORK_DIR}/file/content)
expect_refusal("no content folder"
               "Cannot play: the content folder ${WORK_DIR}/none/content cannot be read (No such file or directory)" ON
               ${WORK_DIR}/none ${play})
expect_refusal("a file for the content folder"
               "Cannot play: the content folder ${WORK_DIR}/file/content cannot be read (Not a directory)" ON
               ${WORK_DIR}/file ${play})
expect_refusal("no game scene"
               "Cannot play: the content folder ${WORK_DIR}/no-scene/content holds no scene file ${WORK_DIR}/no-scene/content/scenes/Game.json"
               ON ${WORK_DIR}/no-scene ${play})
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
  # Read access is what root never lacks.
  file(CHMOD ${WORK_DIR}/locked/content PERMISSIONS OWNER_EXECUTE)
  expect_refusal("a content folder without read access"
                 "Cannot play: the content folder ${WORK_DIR}/locked/content cannot be read (Permission denied)" ON
                 ${WORK_DIR}/locked ${play})
  file(CHMOD ${WORK_DIR}/locked/content PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
