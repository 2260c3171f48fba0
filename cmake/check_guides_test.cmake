cmake_minimum_required(VERSION 3.25)
# Shows that check_guides.cmake catches a guide that lost a text of the program's, a tagged
# example or a section: for each case it copies both guides to a scratch folder, drops a piece of
# one of them, and expects the check to fail with a report that names what is gone.
#   cmake -DROOT=<checkout> -DSCRATCH=<empty folder> -P check_guides_test.cmake

set(check ${CMAKE_CURRENT_LIST_DIR}/check_guides.cmake)

function(run_check resultVar reportVar)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DGUIDES=${SCRATCH} -P ${check}
                  RESULT_VARIABLE result ERROR_VARIABLE report)
  set(${resultVar} ${result} PARENT_SCOPE)
  set(${reportVar} "${report}" PARENT_SCOPE)
endfunction()

function(copy_guides)
  file(REMOVE_RECURSE ${SCRATCH})
  file(COPY ${ROOT}/package/GUIDE-EN.txt ${ROOT}/package/GUIDE-RU.txt DESTINATION ${SCRATCH})
endfunction()

copy_guides()
run_check(clean cleanReport)
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "the unchanged copies already fail:\n${cleanReport}")
endif()

# Each case: the guide, the piece dropped from it, and what the report must say.
set(cases message example section)
set(message_guide GUIDE-RU.txt)
set(message_drop "Не обнаружен файл data.xml.")
set(message_report "GUIDE-RU.txt: lacks \"Не обнаружен файл data.xml.\"")
set(example_guide GUIDE-RU.txt)
set(example_drop "  [example watch-writer]\n")
set(example_report "GUIDE-EN.txt has example watch-writer \\(in \"kursomat-check\"\\) where "
                   "GUIDE-RU.txt has section \\(in \"Отправка пакетов: kursomat-check send\"\\)")
set(section_guide GUIDE-EN.txt)
set(section_drop "Messages\n--------\n")
set(section_report "GUIDE-EN.txt has \"Не обнаружен файл с настройками.\" \\(in \"Starting and "
                   "stopping\"\\) where GUIDE-RU.txt has section \\(in \"Сообщения\"\\)")

foreach(case IN LISTS cases)
  copy_guides()
  set(guide ${SCRATCH}/${${case}_guide})
  file(READ ${guide} content)
  string(FIND "${content}" "${${case}_drop}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${case}: ${${case}_guide} has no \"${${case}_drop}\" to drop")
  endif()
  string(REPLACE "${${case}_drop}" "" content "${content}")
  file(WRITE ${guide} "${content}")
  run_check(result report)
  string(REPLACE ";" "" expected "${${case}_report}")
  # CMake wraps a long report: its lines joined again.
  string(REGEX REPLACE "[ \n]+" " " report "${report}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${case}: the check passed ${${case}_guide} without \"${${case}_drop}\"")
  endif()
  if(NOT report MATCHES "${expected}")
    message(FATAL_ERROR "${case}: the check failed, but did not say what was dropped:\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
