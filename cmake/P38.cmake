# Shared build rules: warnings as errors for every target of ours, and a library per folder
# whose sources are the .cpp files found below it (new files need no CMake edit).

add_library(p38_warnings INTERFACE)
target_compile_options(p38_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow=local -Wnon-virtual-dtor -Wcast-align
  -Wformat=2 -Wimplicit-fallthrough)

# p38_glob_sources(<out-var> <dir> [EXCLUDE <regex>...])
function(p38_glob_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# p38_executable(<name> <sources...>) — an executable of ours with the warning set.
function(p38_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE p38_warnings)
endfunction()
