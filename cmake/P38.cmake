# Shared build rules: the warning set for every target of ours, a library per layer whose
# sources are the .cpp files found below its folder (new files need no CMake edit), and the
# one way our libraries are linked.

# Warnings are errors where a build asks for it (the presets and ./check do): a plain build on
# another compiler version still builds through its new false alarms.
option(P38_WERROR "Treat compiler warnings as errors" OFF)

add_library(p38_warnings INTERFACE)
target_compile_options(p38_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
  -Wcast-align -Wformat=2 -Wimplicit-fallthrough)
if(P38_WERROR)
  target_compile_options(p38_warnings INTERFACE -Werror)
endif()

# p38_glob_sources(<out-var> <dir> [EXCLUDE <regex>...])
function(p38_glob_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  # Platform backends: X.cpp is the desktop's, XBrowser.cpp stands in for it in the browser
  # build (and only there).
  set(browser ${srcs})
  list(FILTER browser INCLUDE REGEX "Browser\\.cpp$")
  if(EMSCRIPTEN)
    foreach(b IN LISTS browser)
      string(REGEX REPLACE "Browser\\.cpp$" ".cpp" desktop "${b}")
      list(REMOVE_ITEM srcs "${desktop}")
    endforeach()
  else()
    list(REMOVE_ITEM srcs ${browser})
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# p38_link(<target> <PUBLIC|PRIVATE|INTERFACE> <our libraries...>)
# Links whole archives: components register themselves by type name (and layers install
# their hooks into the ones below) from static initialisers, which a plain static link would
# drop. Every link between our own libraries goes through here, so a toolchain without
# CMake's WHOLE_ARCHIVE feature changes this one place.
function(p38_link target scope)
  foreach(lib IN LISTS ARGN)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")  # a group of layers: passes their whole archives on
      target_link_libraries(${target} ${scope} ${lib})
    else()
      target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    endif()
  endforeach()
endfunction()

# p38_layer(<name> <dir> [BELOW <our libraries...>] [EXCLUDE <regex>...])
# One static library for the layer in <dir>, linking only the layers it stands on (BELOW), so
# the linker refuses what scripts/check-layers refuses: a call into a layer above.
function(p38_layer name dir)
  cmake_parse_arguments(ARG "" "" "BELOW;EXCLUDE" ${ARGN})
  p38_glob_sources(srcs ${dir} EXCLUDE ${ARG_EXCLUDE})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE p38_warnings)
  p38_link(${name} PUBLIC ${ARG_BELOW})
endfunction()

# p38_executable(<name> <sources...>) — an executable of ours with the warning set.
function(p38_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE p38_warnings)
endfunction()
