# The WebAssembly build's libraries: Bullet and SQLite compiled by tools/setup-web.sh into RAVLIN_WEB_PREFIX,
# the header-only ones (spdlog and fmt in header-only mode, nlohmann-json, stb) linked there from Debian's
# -dev packages.
set(RAVLIN_WEB_PREFIX "$ENV{RAVLIN_WEB_PREFIX}" CACHE PATH "Where tools/setup-web.sh installed the WebAssembly libraries")
if(NOT EXISTS "${RAVLIN_WEB_PREFIX}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "No WebAssembly libraries in \"${RAVLIN_WEB_PREFIX}\": build through ./check web or ./play web")
endif()

# Bullet under the name the native build's pkg-config gives it, so the code that links it reads the same.
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${RAVLIN_WEB_PREFIX}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${RAVLIN_WEB_PREFIX}/lib/libBulletDynamics.a
                                                  ${RAVLIN_WEB_PREFIX}/lib/libBulletCollision.a
                                                  ${RAVLIN_WEB_PREFIX}/lib/libLinearMath.a)

target_include_directories(ravlin_deps_engine SYSTEM INTERFACE ${RAVLIN_WEB_PREFIX}/include)
target_compile_definitions(ravlin_deps_engine INTERFACE SPDLOG_HEADER_ONLY FMT_HEADER_ONLY)
target_link_libraries(ravlin_deps_engine INTERFACE PkgConfig::BULLET ${RAVLIN_WEB_PREFIX}/lib/libsqlite3.a)

# Routines hand over to one another by tail calls; exceptions are WebAssembly's own (the engine guards every
# step with them), which Chromium and Node run natively. The compiler's coroutine support still lives under
# std::experimental, which it warns about.
# Only the tail calls routines require: clang 14 also turns ordinary last calls into tail calls, and for one
# that passes a struct by value it frees the caller's copy of it before the jump, so the callee reads a
# stack slot its own frame has overwritten (seen as garbage fields in a wallet's modify event).
add_compile_options(-mtail-call -fno-optimize-sibling-calls -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# The tests' GoogleTest, the benchmarks' Google Benchmark and the browser platform's SDL2, FreeType and SDL2_ttf, built there too (their CMake
# package files are named directly: the toolchain looks for packages in its own system folder only).
foreach(package GTest benchmark SDL2 SDL2_ttf)
  set(${package}_DIR ${RAVLIN_WEB_PREFIX}/lib/cmake/${package} CACHE PATH "")
endforeach()
set(FREETYPE_LIBRARY ${RAVLIN_WEB_PREFIX}/lib/libfreetype.a CACHE FILEPATH "")
set(FREETYPE_INCLUDE_DIR_ft2build ${RAVLIN_WEB_PREFIX}/include/freetype2 CACHE PATH "")
set(FREETYPE_INCLUDE_DIR_freetype2 ${RAVLIN_WEB_PREFIX}/include/freetype2 CACHE PATH "")
