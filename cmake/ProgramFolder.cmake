# Copies the shipped data files next to the executables, where the program looks for them.
file(GLOB ORVA_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/program_folder.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${ORVA_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/program_folder.stamp
  DEPENDS ${ORVA_DATA_FILES}
  COMMENT "Copying data/ into the program folder"
  VERBATIM)
add_custom_target(program_folder ALL DEPENDS ${CMAKE_BINARY_DIR}/program_folder.stamp)
