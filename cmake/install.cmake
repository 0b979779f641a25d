# cmake --install BUILD --prefix PREFIX lays the game out as a Linux game:
#   bin/zuvo-darvelo                         the command a player runs
#   libexec/zuvo-darvelo/zuvo-darvelo        the game itself
#   share/zuvo-darvelo/                      its pictures and tunes
#   share/applications/zuvo-darvelo.desktop  the menu entry
#   share/icons/hicolor/NxN/apps/zuvo-darvelo.png
# (the folders GNUInstallDirs names). The command finds the rest from its
# own place, so one build installs into any prefix chosen at install time.
# It needs the game, its assets and the icon built (./play.sh builds them).
include(GNUInstallDirs)

if(NOT TARGET zuvo-darvelo)
  return()
endif()

# Where tools/ writes the generated assets and the icon.
set(ZUVO_BUILT_RUN_DIR ${CMAKE_BINARY_DIR}/run)
set(ZUVO_BUILT_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)

set(ZUVO_INSTALL_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zuvo-darvelo)
set(ZUVO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zuvo-darvelo)

install(TARGETS zuvo-darvelo RUNTIME DESTINATION ${ZUVO_INSTALL_GAME_DIR})
# The pictures and tunes alone: a run folder also collects the button maps
# and settings of whoever played from it, which are no part of the game.
install(DIRECTORY ${ZUVO_BUILT_RUN_DIR}/zuvo_gazou DESTINATION ${ZUVO_INSTALL_DATA_DIR} FILES_MATCHING
        PATTERN "*.bmp")
install(DIRECTORY ${ZUVO_BUILT_RUN_DIR}/ DESTINATION ${ZUVO_INSTALL_DATA_DIR} FILES_MATCHING
        PATTERN "*.mid"
        PATTERN "zuvo_gazou" EXCLUDE)
install(DIRECTORY ${ZUVO_BUILT_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons FILES_MATCHING
        PATTERN "*.png")

# The command reaches the game and its data by paths relative to its own
# folder; a folder given as an absolute path stays absolute.
function(zuvo_path_from_bindir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(path "${dir}")
  elseif(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(path "${CMAKE_INSTALL_PREFIX}/${dir}")
  else()
    file(RELATIVE_PATH rel "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(path "$here/${rel}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
zuvo_path_from_bindir(ZUVO_LAUNCH_GAME "${ZUVO_INSTALL_GAME_DIR}/zuvo-darvelo")
zuvo_path_from_bindir(ZUVO_LAUNCH_DATA "${ZUVO_INSTALL_DATA_DIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.sh.in ${CMAKE_BINARY_DIR}/install/zuvo-darvelo @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/zuvo-darvelo DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry names the command by its full path, known only at install
# time (desktop_entry.cmake writes it then).
set(ZUVO_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.desktop.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake.in ${CMAKE_BINARY_DIR}/install/desktop_entry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install/desktop_entry.cmake)
