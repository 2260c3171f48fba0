cmake_minimum_required(VERSION 3.25)
# Shows that check_guides.cmake catches a guide that lost a text: it copies both guides to a
# scratch folder, drops one of the program's messages from the Russian one, and expects the check
# to fail, naming the guide and the text.
#   cmake -DROOT=<checkout> -DSCRATCH=<empty folder> -P check_guides_test.cmake

set(check ${CMAKE_CURRENT_LIST_DIR}/check_guides.cmake)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${ROOT}/package/GUIDE-EN.txt ${ROOT}/package/GUIDE-RU.txt DESTINATION ${SCRATCH})

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DGUIDES=${SCRATCH} -P ${check}
                RESULT_VARIABLE clean ERROR_VARIABLE cleanReport)
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "the unchanged copies already fail:\n${cleanReport}")
endif()

set(dropped "Не обнаружен файл data.xml.")
file(READ ${SCRATCH}/GUIDE-RU.txt russian)
string(REPLACE "${dropped}" "" russian "${russian}")
file(WRITE ${SCRATCH}/GUIDE-RU.txt "${russian}")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DGUIDES=${SCRATCH} -P ${check}
                RESULT_VARIABLE result ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a Russian guide without \"${dropped}\"")
endif()
if(NOT report MATCHES "GUIDE-RU.txt: lacks \"${dropped}\"")
  message(FATAL_ERROR "the check failed, but did not name the dropped text:\n${report}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
