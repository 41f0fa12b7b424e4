# Every file the README's examples write in the checkout (`--trace FILE`, `--record FILE`, `--screenshot FILE`) is
# one git ignores, so trying the examples leaves the working tree clean. Outside a git checkout there is nothing to
# check.
file(READ ${SOURCE_DIR}/README.md readme)
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --is-inside-work-tree RESULT_VARIABLE not_a_checkout
                OUTPUT_QUIET ERROR_QUIET)
if(not_a_checkout)
  message(STATUS "not a git checkout: nothing to check")
  return()
endif()
string(REGEX MATCHALL "--(trace|record|screenshot) [^ `]+" outputs "${readme}")
list(LENGTH outputs count)
if(count LESS 3)
  message(FATAL_ERROR "expected the README to show --trace, --record and --screenshot examples, found: ${outputs}")
endif()
# `ravlin balance` writes its table and picture in the working folder unless told otherwise.
if(readme MATCHES "`\\./play balance")
  list(APPEND outputs "--out balance.csv" "--out balance.png")
endif()
foreach(example IN LISTS outputs)
  string(REGEX REPLACE "^--[a-z]+ " "" file "${example}")
  if(file MATCHES "^[A-Z]+$")
    continue()  # a placeholder such as FILE, not an example
  endif()
  execute_process(COMMAND git -C ${SOURCE_DIR} check-ignore -q --no-index ${file} RESULT_VARIABLE ignored)
  if(NOT ignored EQUAL 0)
    message(FATAL_ERROR "`${example}` in the README writes ${file}, which git does not ignore")
  endif()
endforeach()
