# Warnings are errors everywhere in our own code. GCC checks pointer casts for alignment only when the
# processor demands it; "strict" makes every build catch a cast to a more strictly aligned type.
function(ravlin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast $<IF:$<CXX_COMPILER_ID:GNU>,-Wcast-align=strict,-Wcast-align>
                                           -Woverloaded-virtual -Werror)
  # GCC takes a source included into a batch for a header, and a coroutine frame that holds a lambda for a
  # type with no linkage defined in a header. The per-source build keeps the warning for real headers.
  if(RAVLIN_BATCHED_SOURCES AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

if(RAVLIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Coverage for the fuzz programs, which link the engine.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
