# cmake --install BUILD --prefix PREFIX lays the game out as a Linux game:
#   bin/zuvo-darvelo                         the command a player runs
#   libexec/zuvo-darvelo/zuvo-darvelo        the game itself
#   libexec/zuvo-darvelo/installed-folders   the folders the install made
#   share/zuvo-darvelo/                      its pictures and tunes
#   share/applications/zuvo-darvelo.desktop  the menu entry
#   share/icons/hicolor/NxN/apps/zuvo-darvelo.png
# (the folders GNUInstallDirs names). The player's own files live apart,
# in the folder the command makes under the player's settings folder, so
# nothing an install writes or removes is ever a player's. The command and
# the menu entry are written at install time, so one build installs into
# any prefix chosen then. It needs the game, its assets and the icon built
# (./play.sh builds them). cmake --build BUILD --target uninstall removes
# what the last install from BUILD put in place.
include(GNUInstallDirs)

if(NOT TARGET zuvo-darvelo)
  return()
endif()

# Where tools/ writes the generated assets and the icon.
set(ZUVO_BUILT_RUN_DIR ${CMAKE_BINARY_DIR}/run)
set(ZUVO_BUILT_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)

set(ZUVO_INSTALL_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zuvo-darvelo)
set(ZUVO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zuvo-darvelo)
set(ZUVO_INSTALL_WORK_DIR ${CMAKE_BINARY_DIR}/install)

# Install-time steps, run in this order within one cmake --install: the
# first notes the folders that do not exist yet and clears what an earlier
# command left in the data folder; the last writes the command, the menu
# entry and the list of folders made.
set(ZUVO_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.desktop.in)
set(ZUVO_COMMAND_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.sh.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_begin.cmake.in ${ZUVO_INSTALL_WORK_DIR}/install_begin.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_end.cmake.in ${ZUVO_INSTALL_WORK_DIR}/install_end.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake.in ${ZUVO_INSTALL_WORK_DIR}/desktop_entry.cmake @ONLY)

install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/install_begin.cmake)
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
install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/desktop_entry.cmake)
install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/install_end.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${ZUVO_INSTALL_WORK_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${ZUVO_INSTALL_WORK_DIR}/uninstall.cmake VERBATIM)
