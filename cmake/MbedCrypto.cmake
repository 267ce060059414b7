# Mbed TLS's crypto library (digests, HMAC, AES, RSA, key formats), for engine/codec: Debian's
# libmbedtls-dev on the desktop, the sysroot's own build in the browser (scripts/web-deps).
# Neither ships a CMake package, so the target is made here.
if(NOT TARGET MbedTLS::mbedcrypto)
  find_path(MBEDTLS_INCLUDE_DIR mbedtls/md.h REQUIRED)
  find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
  add_library(MbedTLS::mbedcrypto UNKNOWN IMPORTED)
  set_target_properties(MbedTLS::mbedcrypto PROPERTIES IMPORTED_LOCATION "${MBEDCRYPTO_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${MBEDTLS_INCLUDE_DIR}")
endif()
