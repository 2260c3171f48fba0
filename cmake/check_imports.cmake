cmake_minimum_required(VERSION 3.25)
# Fails when an exe imports by name a function that its width's list does not hold: on an older
# Windows the loader refuses a program whose imports it cannot find, before a line of it runs.
#   cmake -DOBJDUMP=<the toolchain's objdump> -DLIST=<cmake/imports/WIDTH.txt> -DEXE=<file.exe>
#         -P check_imports.cmake
# The list has two sections. [system]: one import a line, "DLL FUNCTION MINIMUM-CLIENT", the
# client that the function's documentation names as its first, Windows 7 or earlier. [msvcrt]:
# the C runtime's names, one a line; msvcrt.dll is on every Windows.

if(NOT OBJDUMP OR NOT LIST OR NOT EXE)
  message(FATAL_ERROR "usage: cmake -DOBJDUMP=<objdump> -DLIST=<list> -DEXE=<exe> -P check_imports.cmake")
endif()

set(floors "Windows 2000" "Windows XP" "Windows XP SP1" "Windows Vista" "Windows 7")
set(allowed "")
set(faults "")
set(section "")
file(STRINGS ${LIST} lines)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  elseif(line MATCHES "^\\[(system|msvcrt)\\]$")
    set(section ${CMAKE_MATCH_1})
  elseif(section STREQUAL "system" AND line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
    set(function "${CMAKE_MATCH_2}")
    if(NOT CMAKE_MATCH_3 IN_LIST floors)
      string(APPEND faults "${LIST}: ${dll} ${function}: \"${CMAKE_MATCH_3}\" is not Windows 7 or earlier\n")
    endif()
    list(APPEND allowed "${dll}!${function}")
  elseif(section STREQUAL "msvcrt" AND line MATCHES "^[^ \t]+$")
    list(APPEND allowed "msvcrt.dll!${line}")
  else()
    string(APPEND faults "${LIST}: cannot read \"${line}\"\n")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed: ${status}")
endif()
# Each "DLL Name:" block, then one line per import: its address, its hint, its name. An import by
# ordinal has no name, and no hint/name line of this form.
string(REPLACE ";" "\\;" headers "${headers}")
string(REPLACE "\n" ";" headers "${headers}")
set(dll "")
set(imports 0)
foreach(line IN LISTS headers)
  if(line MATCHES "DLL Name: (.+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
    string(STRIP "${dll}" dll)
  elseif(dll AND line MATCHES "^\t[0-9a-fA-F]+\t +[0-9]+ +([^ \t]+)")
    math(EXPR imports "${imports} + 1")
    if(NOT "${dll}!${CMAKE_MATCH_1}" IN_LIST allowed)
      string(APPEND faults "${EXE}: imports ${CMAKE_MATCH_1} from ${dll}, which ${LIST} does not list\n")
    endif()
  elseif(line STREQUAL "")
    set(dll "")
  endif()
endforeach()
if(imports EQUAL 0)
  string(APPEND faults "${EXE}: no import read: is it a Windows program?\n")
endif()

if(faults)
  message(FATAL_ERROR "Imports beyond the list:\n${faults}")
endif()
message(STATUS "${EXE}: ${imports} imports, each on ${LIST}")
