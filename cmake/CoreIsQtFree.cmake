# The core must stay standard C++: any Qt include under src/core fails the build.
add_custom_target(core_is_qt_free ALL
  COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${CMAKE_SOURCE_DIR}/src/core -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoQt.cmake
  COMMENT "Checking that src/core includes no Qt header"
  VERBATIM)
