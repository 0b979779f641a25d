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

# Every file is installed by these install-time steps, run in this order
# within one cmake --install: the first notes the folders that do not exist
# yet and clears what an earlier command left in the data folder; then the
# menu entry; the last installs the game, its pictures, tunes and icons, the
# command and the list of folders made. They take every folder as a
# variable's value, so a quote or a backslash in an absolute folder given
# at configure time is installed to as it is (install(TARGETS) and
# install(DIRECTORY) write such a folder into cmake_install.cmake as code).
set(ZUVO_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.desktop.in)
set(ZUVO_COMMAND_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/zuvo-darvelo.sh.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_begin.cmake.in ${ZUVO_INSTALL_WORK_DIR}/install_begin.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_end.cmake.in ${ZUVO_INSTALL_WORK_DIR}/install_end.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake.in ${ZUVO_INSTALL_WORK_DIR}/desktop_entry.cmake @ONLY)

install(CODE "set(ZUVO_GAME_FILE [==[$<TARGET_FILE:zuvo-darvelo>]==])")
install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/install_begin.cmake)
install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/desktop_entry.cmake)
install(SCRIPT ${ZUVO_INSTALL_WORK_DIR}/install_end.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${ZUVO_INSTALL_WORK_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${ZUVO_INSTALL_WORK_DIR}/uninstall.cmake VERBATIM)
