# "orva-cli info" describes a project file; a missing file is an error on stderr.
execute_process(COMMAND ${CLI} info ${EXAMPLES}/Einfamilienhaus.do
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected "format: ORVA-S-55 \\(version 55\\)" "name: Einfamilienhaus\n" "zones: 1\n"
                 "usage standard: SIA 380/1:2016" "climate station: ")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "info lacks \"${expected}\" (${rc}): ${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CLI} info ${WORK}/none.do RESULT_VARIABLE rc OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Fehler beim Öffnen von .*none.do: Datei nicht gefunden")
  message(FATAL_ERROR "missing file not reported (${rc}): ${out}${err}")
endif()
