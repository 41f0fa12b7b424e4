# Runs `ravlin --headless` where it must refuse to play: a screenshot that cannot be written, a data folder that
# another copy of the game holds (its lock taken by `flock`), and content folders it cannot read (none, a file in
# its place, one without the game's scene, one without read access when not run as root). Each must end with a
# non-zero exit code and one line saying why. Then the table of refusals that must leave the save file as it was,
# and two copies on a data folder whose lock is a folder.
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

# The refusals a run makes before or instead of playing: each ends with its exit status (2: refused before the run,
# 1: nothing to play), one line saying why (the last line when the log has said more), no hang, and the save file
# as it was, byte for byte.
set(save ${WORK_DIR}/save)
execute_process(COMMAND ${RAVLIN} --headless --frames 3 --data-dir ${save} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET TIMEOUT 30)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run that makes the save file: exit code ${code}")
endif()
function(save_bytes result)
  set(bytes "")
  foreach(file save.db save.db-wal)
    if(EXISTS ${save}/${file})
      file(SHA256 ${save}/${file} hash)
      string(APPEND bytes "${file} ${hash};")
    endif()
  endforeach()
  set(${result} "${bytes}" PARENT_SCOPE)
endfunction()

# `only`: the whole of stderr is that one line; otherwise it is stderr's last line.
function(expect_refused_keeping_save name expected_code expected only where)
  save_bytes(before)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${where} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 20)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "${name}: exit code ${code}, expected ${expected_code}\n${out}\n${err}")
  endif()
  string(REGEX REPLACE "\n$" "" trimmed "${err}")
  string(FIND "${trimmed}" "\n" newline REVERSE)
  math(EXPR start "${newline} + 1")
  string(SUBSTRING "${trimmed}" ${start} -1 last)
  if(only AND NOT err STREQUAL "${expected}\n")
    message(FATAL_ERROR "${name}: expected the one line \"${expected}\", found\n${err}")
  endif()
  if(NOT only AND NOT last STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: expected the last line \"${expected}\", found\n${err}")
  endif()
  save_bytes(after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${name}: the save file changed")
  endif()
endfunction()

set(run ${RAVLIN} --headless --data-dir ${save})
set(out ${WORK_DIR}/out)
file(MAKE_DIRECTORY ${out})
execute_process(COMMAND mkfifo ${out}/pipe)
file(WRITE ${out}/endless.tape "{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":1}\n{\"end\":1000000000000}\n")
file(WRITE ${out}/level1.tape "{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":1}\n{\"end\":60}\n")
expect_refused_keeping_save("a trace onto the save file" 2 "--trace: ${save}/save.db is inside the data folder ${save}, where the save file lives" ON
                            ${SOURCE_DIR} ${run} --trace ${save}/save.db)
expect_refused_keeping_save("a trace and a recording into one file" 2 "--record: ${out}/./both is the file of --trace too" ON
                            ${SOURCE_DIR} ${run} --level 1 --trace ${out}/both --record ${out}/./both)
expect_refused_keeping_save("a trace over the recording played back" 2 "--trace: ${out}/level1.tape is the file --replay reads" ON
                            ${SOURCE_DIR} ${run} --replay ${out}/level1.tape --trace ${out}/level1.tape)
foreach(option --trace --screenshot)
  expect_refused_keeping_save("${option} on a full disk" 2 "${option}: /dev/full is not a regular file (a pipe or a device)" ON
                              ${SOURCE_DIR} ${run} ${option} /dev/full)
endforeach()
expect_refused_keeping_save("a recording into a pipe" 2 "--record: ${out}/pipe is not a regular file (a pipe or a device)" ON
                            ${SOURCE_DIR} ${run} --level 1 --record ${out}/pipe)
expect_refused_keeping_save("a replay from a pipe" 2 "--replay: ${out}/pipe is not a regular file" ON ${SOURCE_DIR}
                            ${run} --replay ${out}/pipe)
expect_refused_keeping_save("a replay without end" 2 "--replay: /dev/zero is not a regular file" ON ${SOURCE_DIR}
                            ${run} --replay /dev/zero)
expect_refused_keeping_save("a recording that claims a trillion frames" 2
                            "--replay: ${out}/endless.tape line 2: expected \"end\": at most 36288000 frames (a week)" ON
                            ${SOURCE_DIR} ${run} --replay ${out}/endless.tape)
expect_refused_keeping_save("a run longer than a week" 2 "--seconds: must be a number from 0 to 604800 (a week)" ON
                            ${SOURCE_DIR} ${run} --seconds 1e308)
expect_refused_keeping_save("a second copy on the folder" 1
                            "Another copy of the game is using the data folder ${save}; close it first, or give this one another --data-dir"
                            ON ${SOURCE_DIR} flock -o ${save}/save.db.lock ${run} --frames 3)

# Damaged designer data: a copy of the content folder with one piece broken at a time.
function(broken_content name)
  file(REMOVE_RECURSE ${WORK_DIR}/${name})
  file(MAKE_DIRECTORY ${WORK_DIR}/${name})
  file(COPY ${SOURCE_DIR}/content DESTINATION ${WORK_DIR}/${name})
endfunction()
broken_content(truncated)
file(READ ${SOURCE_DIR}/content/scenes/Game.json scene)
string(SUBSTRING "${scene}" 0 700 cut)
file(WRITE ${WORK_DIR}/truncated/content/scenes/Game.json "${cut}")
expect_refused_keeping_save("a truncated game scene" 1 "Cannot play: the game scene Game cannot be built (see the lines above)"
                            OFF ${WORK_DIR}/truncated ${run} --frames 3)
broken_content(pieces)
string(REPLACE ", \"joystick\": \"../Joystick\"" "" lacking "${scene}")
string(REPLACE "{\"prefab\": \"Managers\"}," "" lacking "${lacking}")
file(WRITE ${WORK_DIR}/pieces/content/scenes/Game.json "${lacking}")
expect_refused_keeping_save("a game scene without its managers and the loader's joystick" 1
                            "Cannot play: the game scene Game lacks a GameManager, a PauseManager, a LevelManager (the match), a TeamManager, a PoolManager, the LevelLoader's match, the LevelLoader's joystick"
                            OFF ${WORK_DIR}/pieces ${run} --frames 3)
broken_content(levels)
file(GLOB levels ${WORK_DIR}/levels/content/levels/*.json)
foreach(level ${levels})
  file(WRITE ${level} "{")
endforeach()
expect_refused_keeping_save("no level that loads" 1 "Cannot play: the game scene Game lacks a level that loads" OFF
                            ${WORK_DIR}/levels ${run} --frames 3)
broken_content(level1)
file(WRITE ${WORK_DIR}/level1/content/levels/Level1.json "{")
expect_refused_keeping_save("a recording of a level that does not load" 1
                            "Cannot play: level 1 (file Level1) does not load, see the lines above; the game would play level 2"
                            OFF ${WORK_DIR}/level1 ${RAVLIN} --replay ${out}/level1.tape)

# The lock made a folder: both copies run with their saves in memory and say so once each; the save file is left
# as it was, and the next run that can take the lock counts on from it.
save_bytes(before)
file(REMOVE ${save}/save.db.lock)
file(MAKE_DIRECTORY ${save}/save.db.lock)
# Side by side through a shell: two COMMANDs of one execute_process would be a pipe, and the first copy would die of
# SIGPIPE writing its summary once the second has gone.
list(JOIN run " " run_line)
execute_process(COMMAND sh -c "${run_line} --frames 30 >/dev/null & first=$!; ${run_line} --frames 30 >/dev/null; \
second=$?; wait $first; echo \"$?;$second\""
                WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE codes OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT codes STREQUAL "0;0")
  message(FATAL_ERROR "two copies on a folder for a lock: exit codes ${codes}\n${err}")
endif()
string(REGEX MATCHALL "cannot be used \\(its lock file ${save}/save.db.lock cannot be opened: Is a directory\\)" said "${err}")
list(LENGTH said times)
if(NOT times EQUAL 2)
  message(FATAL_ERROR "two copies on a folder for a lock: the line came ${times} times\n${err}")
endif()
save_bytes(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "two copies on a folder for a lock changed the save file")
endif()
file(REMOVE_RECURSE ${save}/save.db.lock)
execute_process(COMMAND ${run} --frames 3 WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE code OUTPUT_QUIET
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 0 OR NOT err MATCHES "Game run 2\n")
  message(FATAL_ERROR "the run after the folder went: exit code ${code}, expected run 2\n${err}")
endif()
