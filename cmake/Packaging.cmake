# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in the build folder, or the target
# "package", writes kestrune_<version>_<arch>.deb.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
  return()
endif()
if(NOT TARGET kestrune)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrune developers")
set(CPACK_PACKAGE_CONTACT "Kestrune developers <kestrune@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A build with debug information still gives a package of plain binaries.
set(CPACK_STRIP_FILES ON)
# The program and its data, then the package's own copyright, changelog and
# lintian overrides, which a plain cmake --install leaves out. The developer
# tools stay out of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_PACKAGE_NAME kestrune)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/kestrune/kestrune)
# Dependencies come from the libraries the program links, not from a list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it Qt falls back to X11 (XWayland) on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-pack patience for one player")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A patience played with two packs shuffled together: 104 cards. Build the
eight foundation piles up in suit from the ace to the king, using twelve
working piles built down in suit and a single pass through the deck onto
one waste pile.

The game is played with the mouse alone; hints about a possible move appear
in the status bar. All its texts are in Russian.")

include(CPack)
