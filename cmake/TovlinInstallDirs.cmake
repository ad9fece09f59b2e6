# Where an installation puts Tovlin's files. The package installs under /usr; a plain
# `cmake --install` uses the same layout under any prefix.
#
#   bin/Tovlin, bin/tovlin-cli              the programs people start
#   libexec/tovlin/                          private programs: TovlinHelper, launchctl,
#                                            scutil, profiles, tovlin-helper-install
#   <unit dir>/com.tovlinsoft.tovlin.helper.{socket,service}
#   share/polkit-1/actions/                  the action that registers the helper
#   share/applications, share/icons/hicolor, share/metainfo, share/man, share/bash-completion
include(GNUInstallDirs)

set(TOVLIN_INSTALL_LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR}/tovlin)
set(TOVLIN_INSTALL_FULL_LIBEXECDIR ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tovlin)
# Debian 12 keeps packaged units in /lib/systemd/system; another prefix keeps them in its
# own tree, and registration links them into systemd's search path.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(TOVLIN_SYSTEMD_UNITDIR /lib/systemd/system)
  set(TOVLIN_POLKIT_ACTIONDIR /usr/share/polkit-1/actions)
else()
  set(TOVLIN_SYSTEMD_UNITDIR ${CMAKE_INSTALL_PREFIX}/lib/systemd/system)
  set(TOVLIN_POLKIT_ACTIONDIR ${CMAKE_INSTALL_FULL_DATADIR}/polkit-1/actions)
endif()

# The same places for the programs, as compile-time constants (InstallPaths.h).
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallPaths.h.in ${CMAKE_BINARY_DIR}/generated/InstallPaths.h @ONLY)
add_library(tovlin_installpaths INTERFACE)
target_include_directories(tovlin_installpaths INTERFACE ${CMAKE_BINARY_DIR}/generated)
