# "orva-cli help" lists the commands; a wrong command line fails with a hint on stderr, in the
# chosen language.
execute_process(COMMAND ${CLI} help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected "Commands:" "convert IN OUT" "compute IN \\[-o OUT\\]"
                 "balance IN \\[--format text\\|json\\]" "Exit codes:")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "help lacks \"${expected}\" (${rc}): ${out}${err}")
  endif()
endforeach()
foreach(args "frobnicate" "info" "convert;only-one" "info;x.do;--lang;en" "info;x.do;--lang;FR")
  execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "unbekannter Befehl oder falsche Argumente.*siehe \"orva-cli help\"")
    message(FATAL_ERROR "bad command line \"${args}\" accepted (${rc}): ${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CLI} frobnicate --lang fr RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^orva-cli : commande inconnue ou arguments incorrects \"frobnicate\" ; voir \"orva-cli help\"\n$")
  message(FATAL_ERROR "French usage error (${rc}): ${err}")
endif()
