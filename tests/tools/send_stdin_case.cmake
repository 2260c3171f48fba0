# kursomat-check send - with a pack on its standard input, into a fresh folder whose status.txt
# shows a run on that takes nothing: the pack passes the checks only with its CR LF kept (the
# standard input read as bytes), and then stands in data.xml byte for byte.
#   TOOL, OUTDIR, PACK, EXPECT_EXIT: required; EMULATOR: runs TOOL
#   EXPECT_WRITTEN: set when the pack is written (no Kursomat to look for, as on Linux)

file(REMOVE_RECURSE "${OUTDIR}")
set(folder "${OUTDIR}/folder")
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/INI.txt" "0.1\r\n10\r\n")
file(WRITE "${folder}/data.xml" "")
file(WRITE "${folder}/status.txt" "run=on\r\nstart=1\r\ntaken=-\r\nplayed=-\r\nended=-\r\n")
execute_process(
  COMMAND ${EMULATOR} "${TOOL}" send - --folder . --timeout 0.5 --format tsv
  WORKING_DIRECTORY "${folder}"
  INPUT_FILE "${PACK}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE exit_code)
if(NOT exit_code STREQUAL EXPECT_EXIT)
  message(FATAL_ERROR "exit code ${exit_code}, expected ${EXPECT_EXIT}\n${out}${err}")
endif()
file(READ "${folder}/data.xml" written HEX)
file(READ "${PACK}" sent HEX)
if(EXPECT_WRITTEN AND NOT written STREQUAL sent)
  message(FATAL_ERROR "data.xml does not hold the pack as sent\n${out}${err}")
endif()
if(NOT EXPECT_WRITTEN AND NOT written STREQUAL "")
  message(FATAL_ERROR "data.xml written though send said it was not\n${out}${err}")
endif()
file(GLOB left RELATIVE "${folder}" "${folder}/*")
list(SORT left)
if(NOT left STREQUAL "INI.txt;data.xml;status.txt")
  message(FATAL_ERROR "the folder holds ${left}")
endif()
