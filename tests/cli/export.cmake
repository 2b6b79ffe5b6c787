# "orva-cli export" writes the GEAK and Polysun files next to the project (or to -o) and the
# material extract to stdout (or to -o), the same bytes as the golden files of the core tests.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(GOLDEN ${EXAMPLES}/../tests/golden/export)
include(${CMAKE_CURRENT_LIST_DIR}/projectedit.cmake)

function(require_same actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${actual} differs from ${expected}")
  endif()
endfunction()

function(run_export)
  execute_process(COMMAND ${CLI} export ${ARGN} --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(name Einfamilienhaus Mehrfamilienhaus_Puffer)
  file(COPY ${EXAMPLES}/${name}.do DESTINATION ${WORK})
  file(SHA256 ${WORK}/${name}.do before)

  run_export(polysun ${WORK}/${name}.do)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "polysun ${name} (${rc}): ${out}${err}")
  endif()
  require_same(${WORK}/${name}_P.xml ${GOLDEN}/${name}_P.xml)

  run_export(materials ${WORK}/${name}.do)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "materials ${name} (${rc}): ${err}")
  endif()
  # Today's date in the first line; the golden file has a fixed one.
  string(REGEX REPLACE "MJ/m2   [0-3][0-9]\\.[01][0-9]\\.[0-9][0-9][0-9][0-9]\n"
    "MJ/m2   01.02.2026\n" out "${out}")
  file(WRITE ${WORK}/${name}_Materialauszug.txt "${out}")
  require_same(${WORK}/${name}_Materialauszug.txt ${GOLDEN}/${name}_Materialauszug.txt)

  file(SHA256 ${WORK}/${name}.do after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "an export changed the project file ${name}.do")
  endif()
endforeach()

run_export(geak ${WORK}/Einfamilienhaus.do)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "geak Einfamilienhaus (${rc}): ${err}")
endif()
require_same(${WORK}/Einfamilienhaus.xml ${GOLDEN}/Einfamilienhaus.xml)

# Two zones: refused in the chosen language, nothing written.
foreach(lang_message
    "de;Der Gebäudeenergieausweis der Kantone kann nur Gebäude mit EINER Zone verarbeiten\n"
    "fr;Le Certificat énergétique cantonal des bâtiments ne traite que UNE zone\n")
  list(GET lang_message 0 lang)
  list(GET lang_message 1 expected)
  run_export(geak ${WORK}/Mehrfamilienhaus_Puffer.do --lang ${lang})
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "${expected}"
     OR EXISTS ${WORK}/Mehrfamilienhaus_Puffer.xml)
    message(FATAL_ERROR "two zones not refused in ${lang} (${rc}): ${err}")
  endif()
endforeach()

# -o: another file; never the project file itself.
run_export(geak ${WORK}/Einfamilienhaus.do -o ${WORK}/anders.xml)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "geak -o failed (${rc}): ${err}")
endif()
require_same(${WORK}/anders.xml ${GOLDEN}/Einfamilienhaus.xml)
file(SHA256 ${WORK}/Einfamilienhaus.do before)
run_export(polysun ${WORK}/Einfamilienhaus.do -o ${WORK}/../export/Einfamilienhaus.do)
file(SHA256 ${WORK}/Einfamilienhaus.do after)
if(NOT rc EQUAL 2 OR NOT before STREQUAL after)
  message(FATAL_ERROR "an export overwrote its project file (${rc}): ${err}")
endif()

# The extract in a file: Windows-1252 (fc ü, e4 ä) with CR LF; a decimal comma on request.
run_export(materials ${WORK}/Einfamilienhaus.do -o ${WORK}/auszug.txt --decimal ,)
file(READ ${WORK}/auszug.txt hex HEX)
string(HEX "\r\n7\tHaust" head)
string(HEX "r Holz, ged" middle)
string(HEX "mmt\t     2,4\r\n" tail)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT hex MATCHES "${head}fc${middle}e4${tail}")
  message(FATAL_ERROR "materials -o --decimal , (${rc}): ${err}")
endif()

# A balance that fails its checks is not exported.
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/nometeo.do
  "\r\nBern-Liebefeld\r\n" "\r\n\r\n")
run_export(polysun ${WORK}/nometeo.do)
if(NOT rc EQUAL 1 OR NOT err STREQUAL " Keine Meteodatei geöffnet\n" OR EXISTS ${WORK}/nometeo_P.xml)
  message(FATAL_ERROR "invalid balance exported (${rc}): ${err}")
endif()

# A folder that does not exist: exit code 2 and the message with the path.
run_export(geak ${WORK}/Einfamilienhaus.do -o ${WORK}/fehlt/x.xml)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^Fehler beim Speichern von .*fehlt/x.xml: ")
  message(FATAL_ERROR "failed write not reported (${rc}): ${err}")
endif()

# Wrong command lines.
foreach(args "export" "export;geak" "export;pdf;a.do" "export;materials;a.do;--decimal;x"
             "export;geak;a.do;b.do" "export;polysun;a.do;-o")
  execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR err STREQUAL "")
    message(FATAL_ERROR "bad command line \"${args}\" accepted (${rc}): ${out}${err}")
  endif()
endforeach()
