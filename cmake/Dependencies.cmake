# Every outside library comes from Debian's packages (see ./check for the package names). A WebAssembly build
# takes them from the folder tools/setup-web.sh builds them into (RAVLIN_WEB_PREFIX).
add_library(ravlin_deps_engine INTERFACE)

if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
else()
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
  find_package(spdlog REQUIRED)
  find_package(fmt REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_package(SQLite3 REQUIRED)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
  target_link_libraries(ravlin_deps_engine INTERFACE spdlog::spdlog fmt::fmt nlohmann_json::nlohmann_json
                                                     SQLite::SQLite3 PkgConfig::BULLET Threads::Threads)
endif()
