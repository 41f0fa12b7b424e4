# The browser build: the same app layer on SDL2, SDL2_ttf and FreeType built for WebAssembly
# (tools/setup-web.sh), WebGL 2 for OpenGL ES 3.0 and emscripten's OpenAL over WebAudio; the designer data
# and the font packed into ravlin.data; the page beside it in build/web/page/.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
set(web_font /fonts/DejaVuSans.ttf)
target_link_libraries(ravlin_app PUBLIC ravlin_game SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static)
target_include_directories(ravlin_app SYSTEM PUBLIC ${RAVLIN_WEB_PREFIX}/include/stb)
target_compile_definitions(ravlin_app PUBLIC RAVLIN_FONT_FILE="${web_font}")
target_link_options(ravlin_app PUBLIC -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal)

set(page ${CMAKE_BINARY_DIR}/page)
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/browser/page/*)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_executable(ravlin_web browser/BrowserMain.cpp browser/BrowserRunner.cpp browser/BrowserSave.cpp browser/StbImage.cpp)
target_link_libraries(ravlin_web PRIVATE ravlin_app)
ravlin_warnings(ravlin_web)
set_target_properties(ravlin_web PROPERTIES OUTPUT_NAME ravlin RUNTIME_OUTPUT_DIRECTORY ${page}
                                            LINK_DEPENDS "${content_files};${page_files}"
                                            # One compile command per source: tools/tidy-changed reads them.
                                            RAVLIN_ONE_SOURCE_AT_A_TIME ON)
target_link_options(ravlin_web PRIVATE -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall,FS,IDBFS
                    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
                    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@${web_font}")
add_custom_command(TARGET ravlin_web POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${page})
