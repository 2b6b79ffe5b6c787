# "orva-cli help" lists the commands; an unknown command fails with a hint on stderr.
execute_process(COMMAND ${CLI} help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected "Commands:" "convert IN OUT" "compute IN \\[-o OUT\\]"
                 "balance IN \\[--format text\\|json\\]" "Exit codes:")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "help lacks \"${expected}\" (${rc}): ${out}${err}")
  endif()
endforeach()
foreach(args "frobnicate" "info" "convert;only-one")
  execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "see \"orva-cli help\"")
    message(FATAL_ERROR "bad command line \"${args}\" accepted (${rc}): ${out}${err}")
  endif()
endforeach()
