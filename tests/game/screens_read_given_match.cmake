# The screens draw from the match they are given as const. A screen that
# reached the match through a global name (gLeft, gRight, gMatch) could write
# it while drawing, and the compiler would not see it.
#   cmake -DSCREENS_DIR=<source>/game/screens -P screens_read_given_match.cmake
file(GLOB sources "${SCREENS_DIR}/*.h" "${SCREENS_DIR}/*.cpp")
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" uses REGEX "(^|[^A-Za-z0-9_])(gLeft|gRight|gMatch)([^A-Za-z0-9_]|$)|fighter_pair\\.h")
  foreach(line ${uses})
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "a screen reaches the match by a global name:${found}")
endif()
