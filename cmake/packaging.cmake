# What a Windows user downloads: one zip with both programs, working samples and the guides.
install(TARGETS kursomat kursomat-check RUNTIME DESTINATION .)
install(FILES
  ${PROJECT_SOURCE_DIR}/package/INI.txt
  ${PROJECT_SOURCE_DIR}/package/data.xml
  ${PROJECT_SOURCE_DIR}/package/GUIDE-RU.txt
  ${PROJECT_SOURCE_DIR}/package/GUIDE-EN.txt
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kursomat)
set(CPACK_PACKAGE_VENDOR Kursomat)
set(CPACK_PACKAGE_FILE_NAME kursomat-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

add_test(NAME package_zip
         COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                 -DOUTDIR=${CMAKE_BINARY_DIR}/package -P ${CMAKE_CURRENT_LIST_DIR}/check_package.cmake)

# Each shipped program imports by name only what its width's list holds: functions of Windows 7
# or earlier, and the C runtime's.
foreach(program kursomat kursomat-check)
  add_test(NAME imports_check.${program}
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                   -DLIST=${CMAKE_CURRENT_LIST_DIR}/imports/${CMAKE_SYSTEM_PROCESSOR}.txt
                   -DEXE=$<TARGET_FILE:${program}> -P ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
endforeach()
