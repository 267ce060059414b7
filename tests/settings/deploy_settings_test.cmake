# cmake -P: the deployer's file fills the release settings' placeholders; a placeholder nobody
# filled is left empty; a setting the release file does not have, "Development" or the
# configuration's cipher key is refused (the build stops).
#   cmake -DSOURCE=<repo> -DWORK=<scratch folder> -P deploy_settings_test.cmake
include(${SOURCE}/cmake/Settings.cmake)
file(MAKE_DIRECTORY ${WORK})
set(release ${SOURCE}/settings/release.json)

function(expect json key want)
  string(JSON got GET "${json}" "${key}")
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${key}: \"${got}\", not \"${want}\"")
  endif()
endfunction()

file(WRITE ${WORK}/deploy.json
  "{\"TimeUrl\": \"https://time.example/time\", \"AppSecretKey\": \"a\\\"quoted\\\\secret\"}")
p38_release_settings(json ${release} ${WORK}/deploy.json)
expect("${json}" TimeUrl "https://time.example/time")
expect("${json}" AppSecretKey "a\"quoted\\secret")
expect("${json}" GooglePublicKey "")
expect("${json}" Development "false")
expect("${json}" StorePackageName "com.tarnwick.roulette")

p38_release_settings(json ${release} "")
expect("${json}" TimeUrl "")

# Each refused file stops a child cmake.
foreach(bad "{\"NoSuchSetting\": \"x\"}" "{\"Development\": \"true\"}" "{\"EncryptKey\": \"k\"}")
  file(WRITE ${WORK}/bad.json "${bad}")
  file(WRITE ${WORK}/bad.cmake
    "include(${SOURCE}/cmake/Settings.cmake)\np38_release_settings(j ${release} ${WORK}/bad.json)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/bad.cmake RESULT_VARIABLE rc
                  OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "a deployer's file ${bad} was taken")
  endif()
endforeach()
message(STATUS "deploy settings: ok")
