# The include rules catch what they are for: a tree with one upward include in a source file of each layer (and
# a service header that includes the world) fails, naming each of them, and the same tree without them passes.
# RULES: the rules' script; WORK_DIR: a folder to write the trees in.
function(write_tree root with_faults)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/engine/core/Thing.h "#include \"engine/math/Vector3.h\"\n")
  file(WRITE ${root}/engine/ui/Widget.cpp "#include \"engine/world/World.h\"\n")
  file(WRITE ${root}/framework/core/Manager.cpp "#include \"engine/core/Thing.h\"\n")
  file(WRITE ${root}/animation/loops/Loop.cpp "#include \"framework/core/Manager.h\"\n")
  file(WRITE ${root}/game/level/Stage.cpp "#include \"animation/loops/Loop.h\"\n")
  file(WRITE ${root}/app/game/Scene.cpp "#include \"game/level/Stage.h\"\n")
  if(with_faults)
    file(APPEND ${root}/engine/ui/Widget.cpp "#include \"framework/core/Manager.h\"\n")
    file(APPEND ${root}/framework/core/Manager.cpp "#include \"animation/loops/Loop.h\"\n")
    file(APPEND ${root}/animation/loops/Loop.cpp "#include \"game/level/Stage.h\"\n")
    file(APPEND ${root}/game/level/Stage.cpp "#include \"app/game/Scene.h\"\n")
    file(WRITE ${root}/engine/ui/Widget.h "#include \"engine/world/World.h\"\n")
    file(APPEND ${root}/engine/core/Thing.h "#include \"engine/ui/Widget.h\"\n")
  endif()
endfunction()

function(check root)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${RULES} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

write_tree(${WORK_DIR}/clean OFF)
check(${WORK_DIR}/clean)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A tree that keeps the rules was refused:\n${output}")
endif()

write_tree(${WORK_DIR}/faulty ON)
check(${WORK_DIR}/faulty)
if(result EQUAL 0)
  message(FATAL_ERROR "A tree with upward includes passed")
endif()
foreach(expected "engine/ui/Widget.cpp (engine) includes framework/core/Manager.h"
                 "framework/core/Manager.cpp (framework) includes animation/loops/Loop.h"
                 "animation/loops/Loop.cpp (animation) includes game/level/Stage.h"
                 "game/level/Stage.cpp (game) includes app/game/Scene.h"
                 "engine/ui/Widget.h (a service) includes the world"
                 "engine/core/Thing.h (object model) includes the service header engine/ui/Widget.h")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Not reported: ${expected}\n${output}")
  endif()
endforeach()
