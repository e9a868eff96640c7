# Fails when a window or output text has no French: runs lupdate over the source folders into a
# copy of the committed translation file (as `ninja vqapp_lupdate` would refresh it) and names
# every text left unfinished, new or old.
# -DLUPDATE=<lupdate> -DTS=<committed .ts> -DDIRS=<folders, separated by |> -DWORK=<scratch folder>
string(REPLACE "|" ";" dirs "${DIRS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ts "${WORK}/check_fr.ts")
file(COPY_FILE "${TS}" "${ts}")
execute_process(
  COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -extensions cpp,h ${dirs} -ts "${ts}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()
file(READ "${ts}" content)
# one list entry per message (the texts' own semicolons, as in &quot;, kept apart first)
string(REPLACE ";" "@semicolon@" content "${content}")
string(REPLACE "<message" ";<message" messages "${content}")
set(missing "")
foreach(m IN LISTS messages)
  if(m MATCHES "type=\"unfinished\"" AND m MATCHES "<source>([^<]*)</source>")
    string(REPLACE "@semicolon@" ";" source "${CMAKE_MATCH_1}")
    string(REPLACE "&quot;" "\"" source "${source}")
    string(REPLACE "&apos;" "'" source "${source}")
    string(REPLACE "&amp;" "&" source "${source}")
    string(APPEND missing "\n  ${source}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Texts without a French translation in ${TS}:${missing}\n"
          "Refresh the file (ninja vqapp_lupdate) and add their French "
          "(python3 scripts/add_translations.py FILE.tsv).")
endif()
message(STATUS "Every text has its French translation.")
