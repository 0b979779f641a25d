# The fighters are the lowest layer of the game's own code: they build on the
# platform layer alone and never include the game, media, resources or tools
# headers that depend on them.
#   cmake -DFIGHTERS_DIR=<source>/fighters -P include_layering.cmake
file(GLOB_RECURSE sources "${FIGHTERS_DIR}/*.h" "${FIGHTERS_DIR}/*.cpp")
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](game|media|resources|tools)/")
  foreach(line ${includes})
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "fighters/ includes a header of a layer above it:${found}")
endif()
