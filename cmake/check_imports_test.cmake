cmake_minimum_required(VERSION 3.25)
# Shows that check_imports.cmake catches an import beyond its list: a program that imports
# GetDpiForWindow (Windows 10 1607) by name must fail the check, which must name it; and the same
# program passes once a scratch copy of the list holds that name, so that the planted import was
# the one fault found.
#   cmake -DOBJDUMP=<objdump> -DLIST=<cmake/imports/WIDTH.txt> -DEXE=<planted.exe>
#         -DSCRATCH=<folder> -P check_imports_test.cmake

set(check ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
set(planted "GetDpiForWindow from user32.dll")

execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DLIST=${LIST} -DEXE=${EXE} -P ${check}
                RESULT_VARIABLE result ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed ${EXE}, which imports ${planted}")
endif()
# CMake wraps a long error message: read it as one line.
string(REGEX REPLACE "[ \t\n]+" " " report "${report}")
if(NOT report MATCHES "imports ${planted},")
  message(FATAL_ERROR "the check failed, but did not name ${planted}:\n${report}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
set(widened ${SCRATCH}/imports.txt)
file(READ ${LIST} listed)
# The scratch list keeps its sections: the planted name goes into [system].
string(REPLACE "[system]\n" "[system]\nuser32.dll GetDpiForWindow Windows 7\n" listed "${listed}")
file(WRITE ${widened} "${listed}")
execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DLIST=${widened} -DEXE=${EXE} -P ${check}
                RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "with ${planted} listed, the check still fails:\n${report}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
