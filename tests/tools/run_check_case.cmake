# Runs kursomat-check once and compares its exit code, standard output and standard error with
# what the case expects, byte for byte.
#   TOOL, WORKDIR, EXPECT_EXIT: required; EMULATOR: runs TOOL (Wine in the Windows build,
#   qemu-i386 in the 32-bit one)
#   ARGS: the arguments, separated by "|"
#   EXPECT_STDOUT, EXPECT_STDERR: files holding the exact bytes; absent means nothing at all
#   EXPECT_STDERR_LINE: a regular expression that the whole of standard error, one line, matches
#   OUTDIR: where the captured streams are kept for a look after a failure

string(REPLACE "|" ";" args "${ARGS}")
file(MAKE_DIRECTORY "${OUTDIR}")
set(actual_out "${OUTDIR}/stdout")
set(actual_err "${OUTDIR}/stderr")
execute_process(
  COMMAND ${EMULATOR} "${TOOL}" ${args}
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_FILE "${actual_out}"
  ERROR_FILE "${actual_err}"
  RESULT_VARIABLE exit_code)

set(failures "")
if(NOT exit_code STREQUAL EXPECT_EXIT)
  string(APPEND failures "exit code ${exit_code}, expected ${EXPECT_EXIT}\n")
endif()

function(compare_bytes stream actual expected_file)
  file(READ "${actual}" actual_hex HEX)
  set(expected_hex "")
  if(expected_file)
    file(READ "${expected_file}" expected_hex HEX)
  endif()
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ "${actual}" actual_text)
    set(failures "${failures}${stream} differs from '${expected_file}'; it was:\n${actual_text}\n"
        PARENT_SCOPE)
  endif()
endfunction()

compare_bytes(stdout "${actual_out}" "${EXPECT_STDOUT}")
if(DEFINED EXPECT_STDERR_LINE)
  file(READ "${actual_err}" err_text)
  if(NOT err_text MATCHES "^${EXPECT_STDERR_LINE}\n$")
    string(APPEND failures "stderr is not one line matching '${EXPECT_STDERR_LINE}':\n${err_text}\n")
  endif()
else()
  compare_bytes(stderr "${actual_err}" "${EXPECT_STDERR}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
