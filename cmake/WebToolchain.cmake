# The browser build: Debian's emscripten with the sysroot scripts/web-deps builds (found at
# P38_WEB_SYSROOT, else ~/.cache/pocket38/web-sysroot). Its emcc/em++ wrappers carry the
# sysroot's writable emscripten cache and Debian's Node module folder.
if(NOT P38_WEB_SYSROOT)
  if(DEFINED ENV{P38_WEB_SYSROOT})
    set(P38_WEB_SYSROOT "$ENV{P38_WEB_SYSROOT}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(P38_WEB_SYSROOT "$ENV{XDG_CACHE_HOME}/pocket38/web-sysroot")
  else()
    set(P38_WEB_SYSROOT "$ENV{HOME}/.cache/pocket38/web-sysroot")
  endif()
endif()
if(NOT EXISTS "${P38_WEB_SYSROOT}/bin/emcc")
  message(FATAL_ERROR "No WebAssembly sysroot at ${P38_WEB_SYSROOT}: run scripts/web-deps first")
endif()
get_filename_component(P38_WEB_SYSROOT "${P38_WEB_SYSROOT}" REALPATH)
# try_compile projects read this file again without the cache: the environment carries it.
set(ENV{P38_WEB_SYSROOT} "${P38_WEB_SYSROOT}")
set(ENV{EM_CACHE} "${P38_WEB_SYSROOT}/emcache")
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(ENV{EM_FROZEN_CACHE} "")

set(CMAKE_C_COMPILER "${P38_WEB_SYSROOT}/bin/emcc")
set(CMAKE_CXX_COMPILER "${P38_WEB_SYSROOT}/bin/em++")
# Node 20 refuses emcmake's default --experimental-wasm-threads, and its own fetch breaks
# emscripten's output; without a working emulator CMake's type-size checks come back empty.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(PREPEND CMAKE_FIND_ROOT_PATH "${P38_WEB_SYSROOT}/prefix")
# CMake 3.25 knows no whole-archive linking for Emscripten; its linker is wasm-ld, which
# takes the GNU flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>"
    "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# The game throws and catches C++ exceptions (emscripten's default turns a throw into an abort).
# Its libc++ keeps the coroutine library in std::experimental (engine/core/Coroutine.h), which
# clang 14 accepts with a warning.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
