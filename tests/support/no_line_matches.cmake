# Fails, listing each line, when a source file under DIR has a line matching
# PATTERN; WHY says what such a line breaks. Holds a rule of the code's
# layering that the compiler cannot.
#   cmake -DDIR=<folder> -DPATTERN=<regex> -DWHY=<text> -P no_line_matches.cmake
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "${PATTERN}")
  foreach(line ${lines})
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${WHY}:${found}")
endif()
