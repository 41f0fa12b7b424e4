# The import picture, over every header and source file of the layers. Fails with every offending line.
#
# Between layers dependencies point down only (app > game > animation > framework > engine):
#   engine      includes nothing of framework, animation, game or app
#   framework   nothing of animation, game or app
#   animation   nothing of game or app
#   game        nothing of app
# Inside the engine:
#   engine/core       the object model at the bottom: its headers include only engine/core, engine/math and the
#                     routine handle (a handle, no service); its sources run the object model's steps through
#                     the world and its services, and may include them
#   engine/*          no other engine folder includes engine/world, with one exception: a source file may
#                     include engine/world/World.h, as components (and the scene services that build them)
#                     reach their services through their world; no header does
# SOURCE_DIR: the tree to check.
set(layers engine framework animation game app)
set(problems "")

function(layer_index layer result)
  list(FIND layers ${layer} index)
  set(${result} ${index} PARENT_SCOPE)
endfunction()

foreach(layer ${layers})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  layer_index(${layer} own)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX MATCH "^[a-z]+" top "${included}")
      layer_index("${top}" other)
      if(other GREATER own)
        string(APPEND problems "\n  ${file} (${layer}) includes ${included} of the layer above, ${top}")
        continue()
      endif()
      if(NOT layer STREQUAL "engine")
        continue()
      endif()
      if(file MATCHES "^engine/core/.*\\.h$")
        if(NOT included MATCHES "^engine/(core|math)/" AND NOT included STREQUAL "engine/time/RoutineHandle.h")
          string(APPEND problems "\n  ${file} (object model) includes the service header ${included}")
        endif()
      elseif(file MATCHES "^engine/core/")
        # Its sources run the object model's steps through the world and its services.
      elseif(NOT file MATCHES "^engine/world/" AND included MATCHES "^engine/world/")
        if(NOT (file MATCHES "\\.cpp$" AND included STREQUAL "engine/world/World.h"))
          string(APPEND problems "\n  ${file} (a service) includes the world: ${included}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Layering broken:${problems}")
endif()
