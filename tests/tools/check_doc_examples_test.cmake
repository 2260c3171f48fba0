# Shows that check_doc_examples.cmake fails where it should: for each case it copies the tool's
# manual to a scratch folder, plants a fault in one example or in a file an example reads, and
# expects the check to fail with a report that names the example and the fault.
#   cmake -DROOT=<checkout> -DTOOL=<kursomat-check> -DWATCH=<scripted_watch>
#         [-DEMULATOR=<runner>] -DSCRATCH=<empty folder> -P check_doc_examples_test.cmake

cmake_minimum_required(VERSION 3.25)

set(check ${CMAKE_CURRENT_LIST_DIR}/check_doc_examples.cmake)
set(manual ${SCRATCH}/KURSOMAT-CHECK.md)

function(run_check resultVar reportVar)
  execute_process(COMMAND ${CMAKE_COMMAND} -DDOC=${manual} -DTOOL=${TOOL} -DWATCH=${WATCH}
                          "-DEMULATOR=${EMULATOR}" -DSCRATCH=${SCRATCH}/run -P ${check}
                  RESULT_VARIABLE result ERROR_VARIABLE report)
  # CMake wraps a long report: its lines joined again.
  string(REGEX REPLACE "[ \n]+" " " report "${report}")
  set(${resultVar} ${result} PARENT_SCOPE)
  set(${reportVar} "${report}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${ROOT}/doc/KURSOMAT-CHECK.md DESTINATION ${SCRATCH})
run_check(clean cleanReport)
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "the unchanged copy already fails:\n${cleanReport}")
endif()

# Each case: the text planted over a text of the manual, and what the report must say.
set(cases watch_output pack_output file_input exit_code untagged_command)
set(watch_output_from "take        4000  4  1  1500")
set(watch_output_to "take        4000  4  1  1510")
set(watch_output_report "watch-writer \\(line [0-9]+\\): the tool prints: .* take 4000 4 1 1500 ")
set(pack_output_from "cmd  1  300  200  1000")
set(pack_output_to "cmd  1  300  200  100")
set(pack_output_report "pack-17 \\(line [0-9]+\\): the tool prints:")
set(file_input_from "<command type=\"move\" x=\"300\" y=\"200\" time=\"1000\"/>")
set(file_input_to "<command type=\"move\" x=\"300\" y=\"200\" time=\"900\"/>")
set(file_input_report "pack-17 \\(line [0-9]+\\): the tool prints: .* cmd 1 300 200 900 ")
set(exit_code_from "--format tsv      # exit 1")
set(exit_code_to "--format tsv")
set(exit_code_report "ini-rejected \\(line [0-9]+\\): exits 1, the example says 0")
set(untagged_command_from "[example ini-accepted]\n")
set(untagged_command_to "")
set(untagged_command_report
    "line [0-9]+: a command outside any tagged example: \\$ kursomat-check ini INI.txt")

foreach(case IN LISTS cases)
  file(COPY ${ROOT}/doc/KURSOMAT-CHECK.md DESTINATION ${SCRATCH})
  file(READ ${manual} content)
  string(FIND "${content}" "${${case}_from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${case}: the manual has no \"${${case}_from}\" to plant over")
  endif()
  string(REPLACE "${${case}_from}" "${${case}_to}" content "${content}")
  file(WRITE ${manual} "${content}")
  run_check(result report)
  if(result EQUAL 0)
    message(FATAL_ERROR "${case}: the check passed the manual with \"${${case}_to}\"")
  endif()
  if(NOT report MATCHES "${${case}_report}")
    message(FATAL_ERROR "${case}: the check failed, but not as expected:\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
