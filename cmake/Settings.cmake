# The build settings, each flavour's compiled into a small library of its own that the program
# links last: the game's libraries are the same for every flavour, so a flavour costs one
# object and a link. p38shell leaves the settings text undefined; a program takes the
# flavour's library by its P38_FLAVOUR property (unset: P38_SETTINGS, "release": the release
# settings), so no program carries two.
#
# The release settings are settings/release.json with what the deployer fills in: a JSON file
# outside the repository named by P38_DEPLOY_SETTINGS (a CMake variable, or the environment
# variable of that name when CMake is run) whose values replace the placeholders. A value still
# written "<...>" when the build is made is left empty: that service offline, that key absent
# (so every receipt is refused); the configure step lists them.

# p38_settings_library(<name> <settings json text> <file the text came from>)
function(p38_settings_library name json from)
  set(P38_SETTINGS_JSON "${json}")
  get_filename_component(base ${from} NAME_WE)
  set(P38_SETTINGS ${base})
  configure_file(${PROJECT_SOURCE_DIR}/game/shell/BuildSettingsData.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp @ONLY)
  add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE p38_warnings)
endfunction()

# The settings in <file> with the values of the deployer's file <deploy> (may be "") merged
# in, as JSON text in <out>. A new value of either file reconfigures the build.
function(p38_release_settings out file deploy)
  file(READ ${file} json)
  if(deploy)
    if(NOT EXISTS "${deploy}")
      message(FATAL_ERROR "P38_DEPLOY_SETTINGS names ${deploy}, which does not exist")
    endif()
    file(READ ${deploy} filled)
    string(JSON count LENGTH "${filled}")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON key MEMBER "${filled}" ${i})
        string(JSON known ERROR_VARIABLE missing GET "${json}" "${key}")
        if(missing)
          message(FATAL_ERROR "${deploy}: \"${key}\" is not a release setting")
        endif()
        if(key STREQUAL "Development" OR key STREQUAL "EncryptKey")
          # A release build stays one; the cipher key is the shipped configuration's own.
          message(FATAL_ERROR "${deploy}: \"${key}\" is not the deployer's to set")
        endif()
        string(JSON value GET "${filled}" "${key}")
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(JSON json SET "${json}" "${key}" "\"${value}\"")
      endforeach()
    endif()
  endif()
  # Placeholders nobody filled: empty.
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  set(unfilled "")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${json}" ${i})
    string(JSON value GET "${json}" "${key}")
    if(value MATCHES "^<.*>$")
      list(APPEND unfilled ${key})
      string(JSON json SET "${json}" "${key}" "\"\"")
    endif()
  endforeach()
  if(unfilled)
    list(JOIN unfilled ", " names)
    message(STATUS "Release settings left empty (offline, no key): ${names}")
  endif()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()
