# "orva-cli graph": every graph of the two examples as SVG and every export text, compared with
# the golden files; PNG pictures; the exit codes of graphs that have nothing to show and of wrong
# command lines. With -DREFRESH=ON the golden files are written instead (scripts/refresh-golden).
file(MAKE_DIRECTORY ${WORK})
set(mismatches "")

function(check_golden produced name)
  if(REFRESH)
    file(COPY_FILE ${produced} ${GOLDEN}/${name})
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${produced} ${GOLDEN}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    set(mismatches "${mismatches} ${name}" PARENT_SCOPE)
  endif()
endfunction()

function(graph expected_rc)
  execute_process(COMMAND ${CLI} graph ${ARGN} --date 2026-01-15 --program-folder ${PROGRAM_FOLDER}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "graph ${ARGN}: exit ${rc}, expected ${expected_rc}: ${out}${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(example Einfamilienhaus Mehrfamilienhaus_Puffer)
  foreach(kind 6 7 12 14 16 18 50 60)
    set(rc 0)
    if(example STREQUAL "Einfamilienhaus" AND kind EQUAL 14)
      set(rc 1)  # no buffer zone: the picture says so
    endif()
    graph(${rc} ${EXAMPLES}/${example}.do --kind ${kind} -o ${WORK}/${example}-${kind}.svg)
    check_golden(${WORK}/${example}-${kind}.svg ${example}-${kind}.svg)
    if(NOT kind EQUAL 6)
      execute_process(COMMAND ${CLI} graph ${EXAMPLES}/${example}.do --kind ${kind} --data
                              --date 2026-01-15 --program-folder ${PROGRAM_FOLDER}
                      OUTPUT_FILE ${WORK}/${example}-${kind}.txt RESULT_VARIABLE rc)
      check_golden(${WORK}/${example}-${kind}.txt ${example}-${kind}.txt)
    endif()
  endforeach()
endforeach()

# French, zoomed, a later item and a later page.
graph(0 ${EXAMPLES}/Mehrfamilienhaus_Puffer.do --kind 7 --lang fr -o ${WORK}/fr-7.svg)
check_golden(${WORK}/fr-7.svg Mehrfamilienhaus_Puffer-7-fr.svg)
graph(0 ${EXAMPLES}/Mehrfamilienhaus_Puffer.do --kind 50 --zoom 1.25 -o ${WORK}/zoom-50.svg)
check_golden(${WORK}/zoom-50.svg Mehrfamilienhaus_Puffer-50-zoom.svg)
graph(0 ${EXAMPLES}/Einfamilienhaus.do --kind 60 --item 2 -o ${WORK}/item-60.svg)
check_golden(${WORK}/item-60.svg Einfamilienhaus-60-item2.svg)
graph(0 ${EXAMPLES}/Mehrfamilienhaus_Puffer.do --kind 12 --item 2 -o ${WORK}/item-12.svg)
check_golden(${WORK}/item-12.svg Mehrfamilienhaus_Puffer-12-item2.svg)

if(mismatches)
  message(FATAL_ERROR "differ from tests/golden/graphs:${mismatches}")
endif()
if(REFRESH)
  return()
endif()

graph(1 ${EXAMPLES}/Einfamilienhaus.do --kind 14 -o ${WORK}/none.svg)
if(NOT err MATCHES " keine Pufferzone")
  message(FATAL_ERROR "no buffer zone not reported: ${err}")
endif()
graph(1 ${EXAMPLES}/Einfamilienhaus.do --kind 14 --lang fr -o ${WORK}/none.svg)
if(NOT err MATCHES " aucune zone tampon")
  message(FATAL_ERROR "no buffer zone not reported in French: ${err}")
endif()

if(PNG)
  graph(0 ${EXAMPLES}/Mehrfamilienhaus_Puffer.do --kind 12 -o ${WORK}/month.png)
  file(READ ${WORK}/month.png head LIMIT 8 HEX)
  if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "month.png is no PNG: ${head}")
  endif()
endif()

foreach(args "--kind;5;-o;x.svg" "--kind;6;--data" "--kind;7" "--kind;7;-o;x.pdf"
             "--kind;7;--data;-o;x.svg" "--kind;7;--item;0;--data" "--kind;7;--zoom;2;--data"
             "--kind;7;--date;15.1.2026;--data")
  execute_process(COMMAND ${CLI} graph ${EXAMPLES}/Einfamilienhaus.do ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "graph ${args} accepted (${rc}): ${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CLI} graph ${WORK}/missing.do --kind 7 --data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "Fehler beim Öffnen")
  message(FATAL_ERROR "a missing file gives (${rc}): ${out}${err}")
endif()
