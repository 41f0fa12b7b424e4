# The include rules catch what they are for. FAULTS says which: "upward", a tree with one upward include in a source
# file of each layer (and a service header that includes the world) fails, naming each of them; "cycle", a tree whose
# engine folders include each other in a loop, and two app folders too, fails, naming each loop's folders and one
# include for each step. The same tree without the faults passes, though its world includes the services that
# include it back.
# RULES: the rules' script; WORK_DIR: a folder to write the trees in.
function(write_tree root faults)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/engine/core/Thing.h "#include \"engine/math/Vector3.h\"\n")
  file(WRITE ${root}/engine/core/Thing.cpp "#include \"engine/world/World.h\"\n")
  file(WRITE ${root}/engine/ui/Widget.cpp "#include \"engine/world/World.h\"\n")
  file(WRITE ${root}/engine/world/World.h "#include \"engine/core/Thing.h\"\n#include \"engine/ui/Widget.h\"\n")
  file(WRITE ${root}/framework/core/Manager.cpp "#include \"engine/core/Thing.h\"\n")
  file(WRITE ${root}/animation/loops/Loop.cpp "#include \"framework/core/Manager.h\"\n")
  file(WRITE ${root}/game/level/Stage.cpp "#include \"animation/loops/Loop.h\"\n")
  file(WRITE ${root}/app/game/Scene.cpp "#include \"game/level/Stage.h\"\n")
  if(faults STREQUAL "upward")
    file(APPEND ${root}/engine/ui/Widget.cpp "#include \"framework/core/Manager.h\"\n")
    file(APPEND ${root}/framework/core/Manager.cpp "#include \"animation/loops/Loop.h\"\n")
    file(APPEND ${root}/animation/loops/Loop.cpp "#include \"game/level/Stage.h\"\n")
    file(APPEND ${root}/game/level/Stage.cpp "#include \"app/game/Scene.h\"\n")
    file(WRITE ${root}/engine/ui/Widget.h "#include \"engine/world/World.h\"\n")
    file(APPEND ${root}/engine/core/Thing.h "#include \"engine/ui/Widget.h\"\n")
  elseif(faults STREQUAL "cycle")
    file(APPEND ${root}/engine/ui/Widget.cpp "#include \"engine/tween/Tween.h\"\n")
    file(WRITE ${root}/engine/tween/Tween.h "#include \"engine/input/Input.h\"\n")
    file(WRITE ${root}/engine/input/Input.cpp "#include \"engine/ui/Widget.h\"\n")
    file(WRITE ${root}/app/run/Runner.h "#include \"app/cli/Options.h\"\n")
    file(WRITE ${root}/app/cli/Options.h "#include \"app/run/Tape.h\"\n")
  endif()
endfunction()

function(check root)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${RULES} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

write_tree(${WORK_DIR}/clean "")
check(${WORK_DIR}/clean)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A tree that keeps the rules was refused:\n${output}")
endif()

if(FAULTS STREQUAL "upward")
  set(expected_lines
      "engine/ui/Widget.cpp (engine) includes framework/core/Manager.h"
      "framework/core/Manager.cpp (framework) includes animation/loops/Loop.h"
      "animation/loops/Loop.cpp (animation) includes game/level/Stage.h"
      "game/level/Stage.cpp (game) includes app/game/Scene.h"
      "engine/ui/Widget.h (a service) includes the world"
      "engine/core/Thing.h (object model) includes the service header engine/ui/Widget.h")
elseif(FAULTS STREQUAL "cycle")
  set(expected_lines
      "folders of engine in a cycle: engine/input > engine/ui > engine/tween > engine/input"
      "engine/input/Input.cpp includes engine/ui/Widget.h"
      "engine/ui/Widget.cpp includes engine/tween/Tween.h"
      "engine/tween/Tween.h includes engine/input/Input.h"
      "folders of app in a cycle: app/cli > app/run > app/cli"
      "app/cli/Options.h includes app/run/Tape.h"
      "app/run/Runner.h includes app/cli/Options.h")
else()
  message(FATAL_ERROR "FAULTS is upward or cycle, not '${FAULTS}'")
endif()
write_tree(${WORK_DIR}/${FAULTS} ${FAULTS})
check(${WORK_DIR}/${FAULTS})
if(result EQUAL 0)
  message(FATAL_ERROR "A tree with the faults (${FAULTS}) passed")
endif()
foreach(expected ${expected_lines})
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Not reported: ${expected}\n${output}")
  endif()
endforeach()
