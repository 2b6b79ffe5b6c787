# "orva-cli compute" recomputes a project and saves it with its results; a second run on the
# saved file changes nothing, checks that fail print the status message, errors go to stderr.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/once ${WORK}/twice)
file(GLOB examples ${EXAMPLES}/*.do)
if(NOT examples)
  message(FATAL_ERROR "no examples in ${EXAMPLES}")
endif()
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME)
  file(SHA256 ${example} before)
  execute_process(COMMAND ${CLI} compute ${example} -o ${WORK}/once/${name}
    --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "compute ${name} gave no valid balance (${rc}): ${out}${err}")
  endif()
  file(SHA256 ${example} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "compute with -o changed its input ${name}")
  endif()
  execute_process(COMMAND ${CLI} info ${WORK}/once/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "format: ORVA-S-55 \\(version 55\\)"
     OR NOT out MATCHES "balance valid: yes")
    message(FATAL_ERROR "compute did not save the valid balance of ${name} (${rc}): ${out}")
  endif()

  # Without -o the file itself is written, and recomputing saved results reproduces them.
  file(COPY ${WORK}/once/${name} DESTINATION ${WORK}/twice)
  execute_process(COMMAND ${CLI} compute ${WORK}/twice/${name} --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "second compute of ${name} failed (${rc}): ${out}${err}")
  endif()
  file(SHA256 ${WORK}/once/${name} first)
  file(SHA256 ${WORK}/twice/${name} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "a second compute changed ${name}")
  endif()
endforeach()

# A project without climate station: the check fails, its message is printed in the chosen
# language, the project is saved all the same and no longer counts as valid.
include(${CMAKE_CURRENT_LIST_DIR}/projectedit.cmake)
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/nometeo.do
  "\r\nBern-Liebefeld\r\n" "\r\n\r\n")
foreach(lang_message "de; Keine Meteodatei geöffnet\n" "fr; Ouvrez un fichier météo\n")
  list(GET lang_message 0 lang)
  list(GET lang_message 1 expected)
  execute_process(COMMAND ${CLI} compute ${WORK}/nometeo.do -o ${WORK}/nometeo-${lang}.do
    --lang ${lang} --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "${expected}")
    message(FATAL_ERROR "failed check not reported in ${lang} (${rc}): \"${out}\" ${err}")
  endif()
  execute_process(COMMAND ${CLI} info ${WORK}/nometeo-${lang}.do OUTPUT_VARIABLE out)
  if(NOT out MATCHES "balance valid: no")
    message(FATAL_ERROR "an invalid balance was saved as valid: ${out}")
  endif()
endforeach()

# An arithmetic failure: a zone at Ti = -8 °C under a design temperature of -10 °C divides by
# zero in the power limit. Exit code 2, the message on stderr, and the file is not written.
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/cold1.do
  "\r\n565,-7\r\n" "\r\n565,-10\r\n")
replace_in_project(${WORK}/cold1.do ${WORK}/cold.do
  "\r\n2,20,60,70,12,0,.7,0\r\n" "\r\n2,-8,60,70,12,0,.7,0\r\n")
file(SHA256 ${WORK}/cold.do before)
execute_process(COMMAND ${CLI} compute ${WORK}/cold.do --program-folder ${PROGRAM_FOLDER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SHA256 ${WORK}/cold.do after)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "Fehler Division durch Null\n"
   OR NOT before STREQUAL after)
  message(FATAL_ERROR "arithmetic failure not reported (${rc}): ${out}${err}")
endif()

# Read and write errors: exit code 2 and the file message on stderr; nothing on stdout.
execute_process(COMMAND ${CLI} compute ${WORK}/none.do RESULT_VARIABLE rc OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err MATCHES "Fehler beim Öffnen von .*none.do: Datei nicht gefunden")
  message(FATAL_ERROR "missing file not reported (${rc}): ${out}${err}")
endif()
list(GET examples 0 first)
execute_process(COMMAND ${CLI} compute ${first} -o ${WORK}/no/such/folder/x.do
  --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "Fehler beim Speichern von .*x.do")
  message(FATAL_ERROR "failed write not reported (${rc}): ${err}")
endif()

# Wrong command lines; a file that is no .do file is never overwritten in place.
foreach(args "compute" "compute;a.do;b.do" "compute;a.do;-o" "compute;a.do;-o;b.do;-o;c.do"
             "compute;old.ds")
  execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR err STREQUAL "")
    message(FATAL_ERROR "bad command line \"${args}\" accepted (${rc}): ${out}${err}")
  endif()
endforeach()
