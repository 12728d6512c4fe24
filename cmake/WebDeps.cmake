# The libraries of the browser build, as scripts/web-deps.sh leaves them: SDL2, SDL2_mixer, Bullet
# and stb built for WebAssembly, and the header-only libraries linked in from Debian's folders.
# Emscripten's toolchain looks for packages inside its own sysroot only, so each is named here.
set(VX_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web-deps.sh installed the libraries")
if(NOT EXISTS "${VX_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${VX_WEB_DEPS}: run scripts/web-deps.sh first")
endif()

set(SDL2_DIR "${VX_WEB_DEPS}/lib/cmake/SDL2")
set(SDL2_mixer_DIR "${VX_WEB_DEPS}/lib/cmake/SDL2_mixer")
find_package(SDL2 2.26 REQUIRED CONFIG)
find_package(SDL2_mixer 2.6 REQUIRED CONFIG)
# Static builds name their targets -static only.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

add_library(vx_web_headers INTERFACE)
target_include_directories(vx_web_headers SYSTEM INTERFACE "${VX_WEB_DEPS}/include")
add_library(glm::glm ALIAS vx_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS vx_web_headers)

set(BULLET_INCLUDE_DIRS "${VX_WEB_DEPS}/include/bullet")
set(BULLET_LIBRARIES "${VX_WEB_DEPS}/lib/libBulletDynamics.a" "${VX_WEB_DEPS}/lib/libBulletCollision.a"
                     "${VX_WEB_DEPS}/lib/libLinearMath.a")

add_library(vx_web_stb STATIC IMPORTED)
set_target_properties(vx_web_stb PROPERTIES IMPORTED_LOCATION "${VX_WEB_DEPS}/lib/libstb.a")
target_link_libraries(vx_web_stb INTERFACE vx_web_headers)
set(VX_STB vx_web_stb)

# C++ exceptions are off in emscripten unless asked; the game catches a few (bad data from files).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 14 has its coroutines under std::experimental; platform/web/std gives them their C++20 names.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/platform/web/std")
# No threads: a page with them needs cross-origin isolation headers, which plain static hosts do
# not send. Work that runs on worker threads elsewhere runs on the main thread here.
add_compile_definitions(VX_NO_THREADS)
# The standard names above lead the compiler to the experimental machinery, which it warns about.
add_compile_options(-Wno-deprecated-experimental-coroutine)
