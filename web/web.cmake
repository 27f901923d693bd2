# The web edition's additions to the build, read right after project() by the `web` preset
# (CMAKE_PROJECT_INCLUDE): where the wasm libraries are, the libc++ shim, exceptions on.
# The libraries are those tools/web/deps built from Debian's source packages.

set(GROVEKEEP_WEB_DEPS "" CACHE PATH "The prefix tools/web/deps printed (empty: its latest build)")
if(NOT GROVEKEEP_WEB_DEPS)
  if(DEFINED ENV{GROVEKEEP_WEB_CACHE})
    set(cache_root "$ENV{GROVEKEEP_WEB_CACHE}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(cache_root "$ENV{XDG_CACHE_HOME}/grovekeep-web")
  else()
    set(cache_root "$ENV{HOME}/.cache/grovekeep-web")
  endif()
  set(GROVEKEEP_WEB_DEPS "${cache_root}/current/prefix")
endif()
if(NOT EXISTS "${GROVEKEEP_WEB_DEPS}/lib/cmake/SDL2")
  message(FATAL_ERROR "No web libraries in ${GROVEKEEP_WEB_DEPS}: run tools/setup web")
endif()
message(STATUS "Web libraries: ${GROVEKEEP_WEB_DEPS}")

# Ahead of emscripten's sysroot, whose SDL2 config would turn SDL into a download ("port").
list(PREPEND CMAKE_FIND_ROOT_PATH "${GROVEKEEP_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${GROVEKEEP_WEB_DEPS}")
set(SDL2_DIR "${GROVEKEEP_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "SDL2 built for the web" FORCE)
# pkg-config must see the wasm libraries only, never the desktop's.
set(ENV{PKG_CONFIG_LIBDIR} "${GROVEKEEP_WEB_DEPS}/lib/pkgconfig:${GROVEKEEP_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# libc++ 13 names its coroutines std::experimental: include/coroutine maps them into std.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# A routine that awaits another hands control straight to it (an awaiter returning the next
# coroutine): clang makes that a guaranteed tail call, which wasm has only with its
# tail-call feature (Chrome 112, Firefox 121, Safari 18.2 and later).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Without -fexceptions a throw aborts even inside a try. No -pthread: threads would need
# SharedArrayBuffer, which a page from a plain static host does not get.
add_link_options(-fexceptions)
# Static libraries: a .pc file's private requirements (vorbisfile's vorbis and ogg) must
# be linked too.
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments for pkg-config (web build)")
