# "orva-cli help" lists the commands; an unknown command fails with a hint on stderr.
execute_process(COMMAND ${CLI} help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Commands:" OR NOT out MATCHES "help ")
  message(FATAL_ERROR "help failed (${rc}): ${out}${err}")
endif()
execute_process(COMMAND ${CLI} frobnicate RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "unknown command" OR NOT out STREQUAL "")
  message(FATAL_ERROR "unknown command accepted (${rc}): ${out}${err}")
endif()
