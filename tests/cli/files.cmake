# What is no project file ends with a message in the chosen language, quickly and without a
# crash; names from files and from the command line are escaped in info and in JSON.
include(${CMAKE_CURRENT_LIST_DIR}/projectedit.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CLI} info /dev/zero RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 10)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Fehler beim Öffnen von /dev/zero: Gerät statt Datei\n")
  message(FATAL_ERROR "/dev/zero (${rc}): ${err}")
endif()
execute_process(COMMAND ${CLI} info ${WORK} --lang fr RESULT_VARIABLE rc ERROR_VARIABLE err
  TIMEOUT 10)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Erreur à l'ouverture de ${WORK}: Dossier au lieu d'un fichier\n")
  message(FATAL_ERROR "folder (${rc}): ${err}")
endif()
execute_process(COMMAND mkfifo ${WORK}/pipe.do)
execute_process(COMMAND ${CLI} balance ${WORK}/pipe.do RESULT_VARIABLE rc ERROR_VARIABLE err
  TIMEOUT 10)
if(NOT rc EQUAL 2 OR NOT err MATCHES "pipe.do: Keine gewöhnliche Datei\n$")
  message(FATAL_ERROR "named pipe (${rc}): ${err}")
endif()

# A cut file: where reading stopped, in French throughout.
file(READ ${EXAMPLES}/Einfamilienhaus.do text)
string(FIND "${text}" "VOLUMEN" cut)
string(SUBSTRING "${text}" 0 ${cut} text)
file(WRITE ${WORK}/kurz.do "${text}")
execute_process(COMMAND ${CLI} info ${WORK}/kurz.do --lang fr --program-folder ${PROGRAM_FOLDER}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^Erreur à l'ouverture de .*kurz.do: Tentative de lecture après la fin du fichier \\(ligne [0-9]+, section VOLUMEN\\)\n$")
  message(FATAL_ERROR "cut file (${rc}): ${err}")
endif()

# A newer version is refused, also by convert, which must not write anything.
file(READ ${EXAMPLES}/Einfamilienhaus.do text)
string(REPLACE "ORVA-S-55" "ORVA-S-56" text "${text}")
file(WRITE ${WORK}/neu.do "${text}")
file(REMOVE ${WORK}/neu55.do)
execute_process(COMMAND ${CLI} convert ${WORK}/neu.do ${WORK}/neu55.do RESULT_VARIABLE rc
  ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "neueren Programmversion" OR EXISTS ${WORK}/neu55.do)
  message(FATAL_ERROR "newer version (${rc}): ${err}")
endif()

# Control characters and bytes that are not UTF-8 in the object name and in the file name.
string(ASCII 27 escape)
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/name.do "OBJEKT\r\n"
  "OBJEKT\r\nA${escape}[2JB")
execute_process(COMMAND ${CLI} info ${WORK}/name.do --program-folder ${PROGRAM_FOLDER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "${escape}" OR NOT out MATCHES "object: A\\\\x1B\\[2JB")
  message(FATAL_ERROR "control character in info (${rc}): ${out}${err}")
endif()
execute_process(COMMAND sh -c "cp '${WORK}/name.do' \"$(printf '${WORK}/\\351t\\033.do')\"")
execute_process(COMMAND sh -c "'${CLI}' balance \"$(printf '${WORK}/\\351t\\033.do')\" --format json --program-folder '${PROGRAM_FOLDER}'"
  RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
string(JSON project ERROR_VARIABLE bad GET "${json}" project)
if(bad OR NOT project STREQUAL "\\xE9t${escape}" OR NOT json MATCHES "\"project\": \"\\\\\\\\xE9t\\\\u001b\"")
  message(FATAL_ERROR "name in JSON (${rc}, ${bad}): ${project} ${json}${err}")
endif()
