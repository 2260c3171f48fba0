# GoogleTest from Debian's source package, so that the same tests build for Linux and Windows.
if(KURSOMAT_FUZZ OR NOT KURSOMAT_TESTS)
  return()
endif()

set(KURSOMAT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
# GoogleTest is not ours: build it without our warning flags.
set(_kursomat_saved_options "${CMAKE_CXX_FLAGS}")
get_directory_property(_kursomat_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${KURSOMAT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_kursomat_compile_options}")

enable_testing()
include(GoogleTest)

# Nothing 32-bit runs on these machines (their kernel has 32-bit emulation disabled, so Wine's
# 32-bit side cannot start): the i686 Windows build compiles every test program, warnings as
# errors, and its tests of programs stay registered but disabled; the checks of its files run.
set(KURSOMAT_PROGRAMS_RUN_HERE ON)
if(WIN32 AND CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(KURSOMAT_PROGRAMS_RUN_HERE OFF)
endif()

# kursomat_disable_where_nothing_runs(TEST...): the tests that start a program of this build.
function(kursomat_disable_where_nothing_runs)
  if(NOT KURSOMAT_PROGRAMS_RUN_HERE)
    set_tests_properties(${ARGN} PROPERTIES DISABLED TRUE)
  endif()
endfunction()

if(CMAKE_CROSSCOMPILING AND WIN32 AND KURSOMAT_PROGRAMS_RUN_HERE)
  # Each Wine start costs seconds: one prefix per build folder, made once and reused.
  set(KURSOMAT_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()

# GoogleTest's headers, the bulk of every test file's compile, precompiled once for every test
# program of the build.
set(_kursomat_gtest_headers_source ${CMAKE_BINARY_DIR}/gtest_headers.cpp)
file(CONFIGURE OUTPUT ${_kursomat_gtest_headers_source} CONTENT "// GoogleTest's headers, precompiled.\n")
add_library(kursomat_gtest_headers STATIC ${_kursomat_gtest_headers_source})
# Test programs are run, never shipped: optimised a little, which halves their compile against
# -O2 and still runs them quickly (after the build type's own level, so this one holds).
set(KURSOMAT_TEST_PROGRAM_OPTIONS -O1)
target_compile_options(kursomat_gtest_headers PRIVATE ${KURSOMAT_TEST_PROGRAM_OPTIONS})
target_link_libraries(kursomat_gtest_headers PRIVATE GTest::gmock GTest::gtest)
target_precompile_headers(kursomat_gtest_headers PRIVATE <gmock/gmock.h> <gtest/gtest.h>)

# kursomat_add_test_program(NAME [SHARDS N] SOURCES... LIBRARIES...): natively one CTest test per
# case; in a cross build one CTest test for the whole program, run through the emulator (Wine for
# Windows, qemu-i386 for 32-bit Linux), whose start would otherwise be paid once per case. With
# SHARDS, a cross build registers N tests NAME.shard0 to NAME.shardN-1 instead, each running every
# Nth case (GoogleTest's sharding), so that a long program can be spread over the test command's
# lanes.
function(kursomat_add_test_program name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM kursomat_gtest_headers)
  target_compile_options(${name} PRIVATE ${KURSOMAT_TEST_PROGRAM_OPTIONS})
  if(CMAKE_CROSSCOMPILING AND ARG_SHARDS)
    math(EXPR last_shard "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
      add_test(NAME ${name}.shard${shard} COMMAND ${name})
      set_tests_properties(${name}.shard${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      kursomat_disable_where_nothing_runs(${name}.shard${shard})
    endforeach()
  elseif(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    kursomat_disable_where_nothing_runs(${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
