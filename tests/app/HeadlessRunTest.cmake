# Runs `ravlin --headless --seconds 30` three times, each in a data directory of its own (the autopilot's wins move
# the saved level on): twice with seed 1, once with seed 2. Before the second seed-1 run its directory has seen a
# one-frame run, so the saved run count differs and must not leak in. Each must end by itself with exit code 0 and
# a summary; the two seed-1 summaries must be the same, and seed 2 must play differently.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run_headless seed folder result)
  execute_process(COMMAND ${RAVLIN} --headless --seconds 30 --seed ${seed} --data-dir ${WORK_DIR}/${folder}
                  RESULT_VARIABLE code OUTPUT_VARIABLE summary ERROR_VARIABLE log TIMEOUT 30)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: exit code ${code}\n${summary}\n${log}")
  endif()
  if(NOT summary MATCHES "Played 1800 frames, 30.0 s on the virtual clock with seed ${seed}\\. .+")
    message(FATAL_ERROR "seed ${seed}: no summary in \"${summary}\"")
  endif()
  set(${result} "${summary}" PARENT_SCOPE)
endfunction()

run_headless(1 first first)
execute_process(COMMAND ${RAVLIN} --headless --frames 1 --data-dir ${WORK_DIR}/second RESULT_VARIABLE code
                OUTPUT_QUIET ERROR_QUIET TIMEOUT 30)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the one-frame run: exit code ${code}")
endif()
run_headless(1 second second)
run_headless(2 other other)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed told two stories:\n${first}\n${second}")
endif()
string(REPLACE "seed 1." "seed 2." first_as_two "${first}")
if(first_as_two STREQUAL other)
  message(FATAL_ERROR "seeds 1 and 2 played the same:\n${first}")
endif()
message(STATUS "${first}")
