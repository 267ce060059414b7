# Every outside library comes from Debian's packages (scripts/deps installs them).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/MbedCrypto.cmake)
find_package(BZip2 REQUIRED)
find_package(Threads REQUIRED)
if(EMSCRIPTEN)
  # The browser build (scripts/web-deps made its sysroot): the browser's fetch stands in for
  # libcurl, and the services and tools are desktop programs.
  # SDL2_mixer's static link names no Ogg Vorbis libraries of its own.
  find_package(Vorbis REQUIRED CONFIG)
  set(P38_PLATFORM_LIBS Vorbis::vorbisfile)
  # Its SDL libraries are static only, and named so.
  foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
    endif()
  endforeach()
  return()
endif()
find_package(CURL REQUIRED)
# The services' HTTPS (cpp-httplib) and their tools; the game's own crypto is Mbed TLS's.
find_package(OpenSSL 3 REQUIRED)
set(P38_PLATFORM_LIBS CURL::libcurl Threads::Threads)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
# Debian builds cpp-httplib as a library; its flags (OpenSSL, zlib support) must match.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(P38_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(P38_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
