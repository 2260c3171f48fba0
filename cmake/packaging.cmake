# What a Windows user downloads: one zip per width with both programs, working samples and the
# guides, the guides written for Notepad.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(KURSOMAT_ZIP_WIDTH win32)
  set(KURSOMAT_MACHINE_TYPE 14c)  # IMAGE_FILE_MACHINE_I386
else()
  set(KURSOMAT_ZIP_WIDTH win64)
  set(KURSOMAT_MACHINE_TYPE 8664)  # IMAGE_FILE_MACHINE_AMD64
endif()

set(guides)
foreach(guide GUIDE-RU.txt GUIDE-EN.txt)
  set(source ${PROJECT_SOURCE_DIR}/package/${guide})
  set(copy ${CMAKE_BINARY_DIR}/package-texts/${guide})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${copy}
            -P ${CMAKE_CURRENT_LIST_DIR}/notepad_text.cmake
    DEPENDS ${source} ${CMAKE_CURRENT_LIST_DIR}/notepad_text.cmake
    COMMENT "Writing ${guide} for Notepad")
  list(APPEND guides ${copy})
endforeach()
add_custom_target(package_guides ALL DEPENDS ${guides})

install(TARGETS kursomat kursomat-check RUNTIME DESTINATION .)
install(FILES
  ${PROJECT_SOURCE_DIR}/package/INI.txt
  ${PROJECT_SOURCE_DIR}/package/data.xml
  ${guides}
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kursomat)
set(CPACK_PACKAGE_VENDOR Kursomat)
# Kept apart: including CPack leaves CPACK_PACKAGE_FILE_NAME at the source package's name.
set(KURSOMAT_ZIP_NAME kursomat-${PROJECT_VERSION}-${KURSOMAT_ZIP_WIDTH})
set(CPACK_PACKAGE_FILE_NAME ${KURSOMAT_ZIP_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

add_test(NAME package_zip
         COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                 -DOUTDIR=${CMAKE_BINARY_DIR}/package -DMACHINE=${KURSOMAT_MACHINE_TYPE}
                 -DZIP_NAME=${KURSOMAT_ZIP_NAME}.zip
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_package.cmake)

# Each shipped program imports by name only what its width's list holds: functions of Windows 7
# or earlier, and the C runtime's.
foreach(program kursomat kursomat-check)
  add_test(NAME imports_check.${program}
           COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                   -DLIST=${CMAKE_CURRENT_LIST_DIR}/imports/${CMAKE_SYSTEM_PROCESSOR}.txt
                   -DEXE=$<TARGET_FILE:${program}> -P ${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake)
endforeach()
