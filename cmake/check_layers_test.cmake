cmake_minimum_required(VERSION 3.25)
# Shows that check_layers.cmake catches a forbidden include: it plants one in a scratch copy of
# the tree's sources and expects the check to fail, naming the file.
#   cmake -DROOT=<checkout> -DSCRATCH=<empty folder> -P check_layers_test.cmake

set(check ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
file(REMOVE_RECURSE ${SCRATCH})
foreach(top src tools tests fuzz bench)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(source IN LISTS sources)
    configure_file(${ROOT}/${source} ${SCRATCH}/${source} COPYONLY)
  endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -P ${check} RESULT_VARIABLE clean
                ERROR_VARIABLE cleanReport)
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "the unchanged copy already fails:\n${cleanReport}")
endif()

# The reader of data.xml reaching up into the run controller.
set(planted src/pack/pack_parser.cpp)
file(APPEND ${SCRATCH}/${planted} "#include \"app/run_controller.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -P ${check} RESULT_VARIABLE result
                ERROR_VARIABLE report)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a forbidden include in ${planted}")
endif()
if(NOT report MATCHES "${planted}: pack may not use app")
  message(FATAL_ERROR "the check failed, but did not name the planted include:\n${report}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
