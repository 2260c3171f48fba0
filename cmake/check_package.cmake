# Makes the zip with CPack and checks that it holds exactly what a user needs: the programs of the
# build's processor, and the guides as every Notepad reads them.
# -DCONFIG=<CPackConfig.cmake> -DOUTDIR=<folder for the zip> -DZIP_NAME=<its name>
# -DMACHINE=<the PE machine type, hex, as IMAGE_FILE_HEADER.Machine holds it>
file(REMOVE_RECURSE ${OUTDIR})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${CONFIG} -B ${OUTDIR}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB zips ${OUTDIR}/*.zip)
if(NOT zips STREQUAL "${OUTDIR}/${ZIP_NAME}")
  message(FATAL_ERROR "expected ${OUTDIR}/${ZIP_NAME}, found: ${zips}")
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

set(unpacked ${OUTDIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${unpacked}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the zip could not be unpacked: ${status}")
endif()

# The little-endian number of `length` bytes at `offset`, in lower-case hex without leading zeros.
function(read_little_endian file offset length out)
  file(READ ${file} bytes OFFSET ${offset} LIMIT ${length} HEX)
  set(number "")
  foreach(position RANGE 0 ${length})
    if(position EQUAL length)
      break()
    endif()
    math(EXPR start "${position} * 2")
    string(SUBSTRING "${bytes}" ${start} 2 byte)
    set(number "${byte}${number}")
  endforeach()
  string(REGEX REPLACE "^0+" "" number "${number}")
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

foreach(program kursomat.exe kursomat-check.exe)
  read_little_endian(${unpacked}/${program} 60 4 header)  # e_lfanew
  math(EXPR machine_offset "0x${header} + 4" OUTPUT_FORMAT DECIMAL)
  read_little_endian(${unpacked}/${program} ${machine_offset} 2 machine)
  if(NOT machine STREQUAL MACHINE)
    message(FATAL_ERROR "${program} is built for machine 0x${machine}, expected 0x${MACHINE}")
  endif()
endforeach()

foreach(guide GUIDE-RU.txt GUIDE-EN.txt)
  file(READ ${unpacked}/${guide} opening LIMIT 3 HEX)
  if(NOT opening STREQUAL "efbbbf")
    message(FATAL_ERROR "${guide} does not open with the UTF-8 byte-order mark")
  endif()
  # As bytes: a text read drops every CR. Each byte " xx", so that a match starts on a byte.
  file(READ ${unpacked}/${guide} bytes HEX)
  string(REGEX REPLACE "(..)" " \\1" bytes "${bytes}")
  string(REPLACE " 0d 0a" "" without_line_ends "${bytes}")
  if(without_line_ends MATCHES " 0[ad]")
    message(FATAL_ERROR "${guide} has a line end other than CR LF")
  endif()
endforeach()
message(STATUS "${zips}: ${entries}, machine 0x${MACHINE}, guides for Notepad")
