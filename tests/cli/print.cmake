# "orva-cli print": the documents as text equal the golden files; as PDF they read back (through
# pdftotext) as the same lines; the level checks refuse a proof with exit code 1 and their texts.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(stamp "13.12.2026 08:00")

# Lines without runs of blanks and without empty lines or page feeds: what a PDF reads back as.
function(normalized path result)
  file(READ ${path} text)
  string(ASCII 12 formFeed)
  string(REPLACE "${formFeed}" "\n" text "${text}")
  string(REGEX REPLACE "[ \t]+" " " text "${text}")
  string(REGEX REPLACE " *\n *" "\n" text "${text}")
  string(REGEX REPLACE "\n+" "\n" text "${text}")
  string(STRIP "${text}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

foreach(case "Mehrfamilienhaus_Puffer;proof;2;proof-level2" "Einfamilienhaus;heat;2;heat")
  list(GET case 0 example)
  list(GET case 1 doc)
  list(GET case 2 level)
  list(GET case 3 golden)
  execute_process(COMMAND ${CLI} print ${EXAMPLES}/${example}.do --doc ${doc} --level ${level}
    --stamp ${stamp} -o ${WORK}/${doc}.txt --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "print ${doc} as text failed (${rc}): ${out}${err}")
  endif()
  file(READ ${WORK}/${doc}.txt text)
  file(READ ${GOLDEN}/${example}_${golden}_de.txt expected)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${doc}.txt differs from the golden file ${example}_${golden}_de.txt")
  endif()

  execute_process(COMMAND ${CLI} print ${EXAMPLES}/${example}.do --doc ${doc} --level ${level}
    --stamp ${stamp} -o ${WORK}/${doc}.pdf --program-folder ${PROGRAM_FOLDER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/${doc}.pdf OR EXISTS ${WORK}/${doc}.pdf.part)
    message(FATAL_ERROR "print ${doc} as PDF failed (${rc}): ${out}${err}")
  endif()
  execute_process(COMMAND pdftotext -layout ${WORK}/${doc}.pdf ${WORK}/${doc}-pdf.txt
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pdftotext cannot read ${doc}.pdf")
  endif()
  normalized(${WORK}/${doc}.txt lines)
  normalized(${WORK}/${doc}-pdf.txt pdfLines)
  if(NOT lines STREQUAL pdfLines)
    file(WRITE ${WORK}/${doc}-normalized.txt "${lines}")
    file(WRITE ${WORK}/${doc}-pdf-normalized.txt "${pdfLines}")
    message(FATAL_ERROR "the PDF of ${doc} does not read as its text; compare ${WORK}/${doc}-normalized.txt with ${WORK}/${doc}-pdf-normalized.txt")
  endif()
endforeach()

# A proof whose climate data were edited is refused, with the window's message.
file(READ ${EXAMPLES}/Einfamilienhaus.do project)
string(REPLACE "(Ausgabe 2015), unveraendert" "(Ausgabe 2015), bearbeitet" project "${project}")
file(WRITE ${WORK}/Bearbeitet.do "${project}")
execute_process(COMMAND ${CLI} print ${WORK}/Bearbeitet.do --doc proof --level 2 -o ${WORK}/no.pdf
  --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT out STREQUAL " Veränderte Klimadatei  \n" OR EXISTS ${WORK}/no.pdf)
  message(FATAL_ERROR "edited climate not refused (${rc}): ${out}${err}")
endif()
execute_process(COMMAND ${CLI} print ${WORK}/Bearbeitet.do --doc proof --level 2 -o ${WORK}/no.pdf
  --lang fr --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 1 OR NOT out STREQUAL " Fichier météo modifié  \n")
  message(FATAL_ERROR "edited climate not refused in French (${rc}): ${out}")
endif()
# The components and the catalog stay printable.
execute_process(COMMAND ${CLI} print ${WORK}/Bearbeitet.do --doc components --level 2
  -o ${WORK}/components.txt --program-folder ${PROGRAM_FOLDER} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "components refused with edited climate data (${rc})")
endif()

# A PDF that cannot be written is reported and leaves nothing behind.
execute_process(COMMAND ${CLI} print ${EXAMPLES}/Einfamilienhaus.do --doc catalog
  -o ${WORK}/missing/catalog.pdf --program-folder ${PROGRAM_FOLDER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^Fehler beim Speichern von .*catalog.pdf: " OR EXISTS ${WORK}/missing)
  message(FATAL_ERROR "unwritable PDF not reported (${rc}): ${out}${err}")
endif()

# Wrong command lines.
foreach(args "--doc;title;-o;${WORK}/a.txt" "${EXAMPLES}/Einfamilienhaus.do;--doc;cover;-o;${WORK}/a.txt"
             "${EXAMPLES}/Einfamilienhaus.do;--doc;title;--level;5;-o;${WORK}/a.txt"
             "${EXAMPLES}/Einfamilienhaus.do;--doc;title;-o;${WORK}/a.doc")
  execute_process(COMMAND ${CLI} print ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "print ${args} accepted (${rc}): ${out}${err}")
  endif()
endforeach()
