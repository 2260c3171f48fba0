# Makes the zip with CPack and checks that it holds exactly what a user needs.
# -DCONFIG=<CPackConfig.cmake> -DOUTDIR=<folder for the zip>
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${CONFIG} -B ${OUTDIR}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB zips ${OUTDIR}/*.zip)
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zip in ${OUTDIR}, found: ${zips}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zips} OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$")
list(SORT entries)
set(wanted GUIDE-EN.txt GUIDE-RU.txt INI.txt data.xml kursomat-check.exe kursomat.exe)
list(SORT wanted)
if(NOT status EQUAL 0 OR NOT entries STREQUAL wanted)
  message(FATAL_ERROR "zip holds [${entries}], expected [${wanted}]")
endif()
message(STATUS "${zips}: ${entries}")
