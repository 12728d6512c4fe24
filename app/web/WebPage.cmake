# The page: valdorix.js, valdorix.wasm and valdorix.data beside our own index.html, in VX_WEB_PAGE_DIR
# (scripts/web.sh: build/web). The runner, the SDL input it shares with the window, and the page's
# devices join the app library.
set(VX_WEB_PAGE_DIR "${PROJECT_BINARY_DIR}/page" CACHE PATH "Where the page is written")
target_sources(vx_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web/Web.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/WebScreenCapture.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/desktop/DesktopInput.cpp ${CMAKE_CURRENT_SOURCE_DIR}/desktop/GamepadInput.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/desktop/WindowPause.cpp)
target_link_libraries(vx_app PUBLIC vx_device)
target_compile_definitions(vx_app PUBLIC VX_HAVE_WEB)

# The fonts, cut down to the letters the game shows (scripts/web-fonts.py), under the paths the game
# reads them from; the shipped accounts where the game looks beside its program (the root here).
set(vx_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
             /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf)
set(vx_font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
file(GLOB_RECURSE vx_lettered CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/content/*.cpp ${PROJECT_SOURCE_DIR}/tournament/*.cpp ${PROJECT_SOURCE_DIR}/shell/*.cpp
     ${PROJECT_SOURCE_DIR}/match/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/presentation/*.cpp)
add_custom_command(OUTPUT ${vx_font_dir}/letters.txt
                   COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/web-fonts.py ${vx_font_dir} ${vx_fonts}
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web-fonts.py ${vx_lettered}
                   COMMENT "Cutting the fonts down to the game's letters")
add_custom_target(vx_web_fonts DEPENDS ${vx_font_dir}/letters.txt)
add_dependencies(valdorix vx_web_fonts)
set(vx_preload
    "SHELL:--preload-file ${vx_font_dir}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${vx_font_dir}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${vx_font_dir}/VL-PGothic-Regular.ttf@/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/config/services.json@/services.json")

set_target_properties(valdorix PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VX_WEB_PAGE_DIR})
# No -pthread: the page must run from any static file server, and threads would need cross-origin
# isolation headers. The main loop is the browser's (emscripten_set_main_loop), so no ASYNCIFY.
target_link_options(valdorix PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS']"
    ${vx_preload})
# SDL's web audio calls these two of emscripten's own helpers. Passed as plain flags, in single quotes
# for the shell, because the option list would escape their $ once too often.
set_property(TARGET valdorix APPEND_STRING PROPERTY LINK_FLAGS
             " '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall'")
set_property(TARGET valdorix APPEND PROPERTY LINK_DEPENDS ${vx_font_dir}/letters.txt ${PROJECT_SOURCE_DIR}/config/services.json)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${VX_WEB_PAGE_DIR}/index.html COPYONLY)
