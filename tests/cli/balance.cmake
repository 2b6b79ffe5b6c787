# "orva-cli balance" prints the rows of the balance window, or every stored result as JSON with
# its units; it saves nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(monthly QT Qv QvPu Qiel Qip Qs QsOpak Qsres Qg gamma tau etag Qug Qh)
set(scalars AE QvStd etagStd QhStd Qhli Ath Qw PT PV Ph Pw H Phspez Phli)

# Fails unless `member` of `object` (a JSON text) is a number, or an array of 13 numbers.
function(require_numbers json object member count)
  string(JSON type TYPE "${json}" ${object} ${member})
  if(count EQUAL 0)
    if(NOT type STREQUAL "NUMBER")
      message(FATAL_ERROR "${object} ${member} is ${type}, not a number")
    endif()
    return()
  endif()
  string(JSON length LENGTH "${json}" ${object} ${member})
  if(NOT type STREQUAL "ARRAY" OR NOT length EQUAL ${count})
    message(FATAL_ERROR "${object} ${member} is ${type} of ${length}, not ${count} numbers")
  endif()
  math(EXPR last "${count} - 1")
  foreach(m RANGE ${last})
    string(JSON type TYPE "${json}" ${object} ${member} ${m})
    if(NOT type STREQUAL "NUMBER")
      message(FATAL_ERROR "${object} ${member}[${m}] is ${type}")
    endif()
  endforeach()
endfunction()

function(require_results json object)
  foreach(key IN LISTS monthly)
    require_numbers("${json}" "${object}" ${key} 13)
  endforeach()
  foreach(key IN LISTS scalars)
    require_numbers("${json}" "${object}" ${key} 0)
  endforeach()
endfunction()

file(GLOB examples ${EXAMPLES}/*.do)
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME)
  get_filename_component(stem ${example} NAME_WE)
  file(SHA256 ${example} before)
  execute_process(COMMAND ${CLI} balance ${example} --format json --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "balance --format json of ${name} failed (${rc}): ${json}${err}")
  endif()
  string(JSON valid GET "${json}" Valid)
  string(JSON status GET "${json}" status)
  string(JSON volumes GET "${json}" VolumValid)
  string(JSON envelope GET "${json}" TransValid)
  string(JSON deviations TYPE "${json}" Deviations)
  string(JSON unit GET "${json}" displayUnit label)
  string(JSON project GET "${json}" project)
  if(NOT valid OR NOT volumes OR NOT envelope OR NOT status STREQUAL ""
     OR NOT deviations STREQUAL "BOOLEAN" OR NOT unit STREQUAL "kWh/m2"
     OR NOT project STREQUAL stem)
    message(FATAL_ERROR "flags of ${name}: ${valid} ${volumes} ${envelope} \"${status}\" "
                        "${deviations} ${unit} ${project}")
  endif()
  foreach(key IN LISTS monthly scalars)
    string(JSON u GET "${json}" units ${key})
  endforeach()
  string(JSON u GET "${json}" units QT)
  string(JSON w GET "${json}" units Qw)
  if(NOT u STREQUAL "MJ/m2" OR NOT w STREQUAL "kWh/m2")
    message(FATAL_ERROR "units of ${name}: QT ${u}, Qw ${w}")
  endif()
  require_results("${json}" building)
  string(JSON zones LENGTH "${json}" zones)
  execute_process(COMMAND ${CLI} info ${example} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "zones: ${zones}\n")
    message(FATAL_ERROR "${name}: ${zones} zones in the JSON, info says ${info}")
  endif()
  math(EXPR last "${zones} - 1")
  foreach(z RANGE ${last})
    require_results("${json}" "zones;${z}")
    math(EXPR number "${z} + 1")
    string(JSON zone GET "${json}" zones ${z} zone)
    if(NOT zone EQUAL number)
      message(FATAL_ERROR "${name}: zone ${zone} at place ${z}")
    endif()
  endforeach()

  execute_process(COMMAND ${CLI} balance ${example} --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  foreach(expected "^ORVA-S-55      Bilanz      ${stem}\n" "\n  Nutzungszone +Nu .* Total\n"
                   "\nJahresenergiebilanz\n" "\n  HEIZWÄRMEBEDARF +Qh,eff +\\[kWh/m2\\] "
                   "\n  Abweichungen +(keine|vorhanden \\*)\n")
    if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
      message(FATAL_ERROR "balance of ${name} lacks \"${expected}\" (${rc}): ${out}${err}")
    endif()
  endforeach()
  execute_process(COMMAND ${CLI} balance ${example} --lang fr --format text
    --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Bilan      ${stem}\n.*\n  Zone thermique +Nu ")
    message(FATAL_ERROR "French balance of ${name} (${rc}): ${out}")
  endif()
  file(SHA256 ${example} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "balance changed ${name}")
  endif()
endforeach()

# A failed check: exit code 1, the table all the same and the message after it, in the JSON too.
include(${CMAKE_CURRENT_LIST_DIR}/projectedit.cmake)
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/nometeo.do
  "\r\nBern-Liebefeld\r\n" "\r\n\r\n")
execute_process(COMMAND ${CLI} balance ${WORK}/nometeo.do --program-folder ${PROGRAM_FOLDER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 1
   OR NOT out MATCHES "\n  Energiebezugsfläche .*\n\n Keine Meteodatei geöffnet\n$")
  message(FATAL_ERROR "failed check in the table (${rc}): ${out}")
endif()
execute_process(COMMAND ${CLI} balance ${WORK}/nometeo.do --format json --lang fr
  --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE json)
string(JSON valid GET "${json}" Valid)
string(JSON status GET "${json}" status)
if(NOT rc EQUAL 1 OR valid OR NOT status STREQUAL " Ouvrez un fichier météo")
  message(FATAL_ERROR "failed check in the JSON (${rc}): ${json}")
endif()

# An arithmetic failure (a zone at Ti = -8 °C under a design temperature of -10 °C): no table.
replace_in_project(${EXAMPLES}/Einfamilienhaus.do ${WORK}/cold1.do
  "\r\n565,-7\r\n" "\r\n565,-10\r\n")
replace_in_project(${WORK}/cold1.do ${WORK}/cold.do
  "\r\n2,20,60,70,12,0,.7,0\r\n" "\r\n2,-8,60,70,12,0,.7,0\r\n")
execute_process(COMMAND ${CLI} balance ${WORK}/cold.do --lang fr
  --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "Erreur Division par zéro\n")
  message(FATAL_ERROR "arithmetic failure not reported (${rc}): ${out}${err}")
endif()

# Errors.
execute_process(COMMAND ${CLI} balance ${WORK}/none.do --format json RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err MATCHES "Fehler beim Öffnen von .*none.do: Datei nicht gefunden")
  message(FATAL_ERROR "missing file not reported (${rc}): ${out}${err}")
endif()
foreach(args "balance" "balance;a.do;--format;xml" "balance;a.do;--format" "balance;a.do;b.do"
             "balance;a.do;-o;b.do")
  execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "siehe \"orva-cli help\"")
    message(FATAL_ERROR "bad command line \"${args}\" accepted (${rc}): ${out}${err}")
  endif()
endforeach()
