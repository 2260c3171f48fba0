# Draws a pack with kursomat-check play --picture, renders the SVG to PNG with a real renderer
# (rsvg-convert, from Debian's librsvg2-bin, which the test command installs) and looks at the
# PNG: its size must be the picture's, and the pixels at the given marks must differ from the
# screen's own colour at a point no mark covers.
#   TOOL, WORKDIR, OUTDIR, PACK, SCREEN: the tool, where it runs, where the files go, its arguments
#   EMULATOR: runs TOOL (qemu-i386 in the 32-bit build)
#   MARKS: screen points "X,Y" of marks, separated by "|"; BLANK: a screen point "X,Y" left blank

foreach(program rsvg-convert convert)
  find_program(found_${program} ${program})
  if(NOT found_${program})
    message(FATAL_ERROR "${program} is missing: the test command installs it (librsvg2-bin, imagemagick)")
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUTDIR}")
set(svg "${OUTDIR}/picture.svg")
set(png "${OUTDIR}/picture.png")
file(REMOVE "${svg}" "${png}")

execute_process(COMMAND ${EMULATOR} "${TOOL}" play "${PACK}" --screen "${SCREEN}" --picture "${svg}"
                WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE exit_code ERROR_QUIET)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "kursomat-check play --picture exited with ${exit_code}")
endif()
execute_process(COMMAND "${found_rsvg-convert}" "${svg}" -o "${png}" RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "rsvg-convert could not render ${svg}: exit ${exit_code}")
endif()

# The picture's size and where its page starts, in screen pixels.
file(READ "${svg}" picture)
if(NOT picture MATCHES "<svg [^>]*width=\"([0-9]+)\" height=\"([0-9]+)\" viewBox=\"(-?[0-9]+) (-?[0-9]+) ")
  message(FATAL_ERROR "no size and page in ${svg}")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
set(page_left ${CMAKE_MATCH_3})
set(page_top ${CMAKE_MATCH_4})

# PNG: the signature, then the IHDR chunk, whose first fields are the width and height.
file(READ "${png}" head HEX LIMIT 24)
string(SUBSTRING "${head}" 0 32 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a0000000d49484452")
  message(FATAL_ERROR "${png} does not start as a PNG with its IHDR chunk")
endif()
string(SUBSTRING "${head}" 32 8 png_width_hex)
string(SUBSTRING "${head}" 40 8 png_height_hex)
math(EXPR png_width "0x${png_width_hex}")
math(EXPR png_height "0x${png_height_hex}")
if(NOT png_width EQUAL width OR NOT png_height EQUAL height)
  message(FATAL_ERROR "the PNG is ${png_width} x ${png_height}, the picture ${width} x ${height}")
endif()

# The colour at a screen point, as ImageMagick reads it from the PNG.
function(pixel_at point result)
  string(REPLACE "," ";" xy "${point}")
  list(GET xy 0 x)
  list(GET xy 1 y)
  math(EXPR px "${x} - (${page_left})")
  math(EXPR py "${y} - (${page_top})")
  execute_process(COMMAND "${found_convert}" "${png}" -format "%[pixel:p{${px},${py}}]" info:
                  OUTPUT_VARIABLE colour RESULT_VARIABLE exit_code)
  if(NOT exit_code EQUAL 0 OR colour STREQUAL "")
    message(FATAL_ERROR "convert could not read the pixel at ${px},${py}")
  endif()
  set(${result} "${colour}" PARENT_SCOPE)
endfunction()

pixel_at("${BLANK}" blank)
string(REPLACE "|" ";" marks "${MARKS}")
foreach(mark ${marks})
  pixel_at("${mark}" colour)
  if(colour STREQUAL blank)
    message(FATAL_ERROR "the mark at ${mark} has the blank screen's colour ${blank}")
  endif()
  message(STATUS "mark at ${mark}: ${colour}; blank screen: ${blank}")
endforeach()
