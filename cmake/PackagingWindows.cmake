# SPDX-License-Identifier: MIT
# The Windows installer and the portable archive: cpack in the build folder,
# or the target "package", writes kestrune-<version>-win64.exe (a 64-bit
# NSIS installer into Program Files, with a Start-menu entry and an entry in
# the installed programs, version and uninstaller included) and
# kestrune-<version>-win64.zip, which holds kestrune.exe alone.
if(NOT TARGET kestrune)
  return()
endif()

# The program alone, at the top of its folder as Windows programs stand:
# a component of its own, whatever the other install rules put elsewhere.
install(TARGETS kestrune RUNTIME DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};windows;/")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrune developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-pack patience for one player")
set(CPACK_PACKAGE_FILE_NAME kestrune-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestrune)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Kestrune)
# The archive holds the .exe itself, not a folder around it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# A build with debug information still gives a package of plain binaries.
set(CPACK_STRIP_FILES ON)

# The Start-menu entry "Kestrune", with the icon the program carries.
set(CPACK_PACKAGE_EXECUTABLES kestrune Kestrune)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME kestrune.exe)
set(CPACK_NSIS_PACKAGE_NAME Kestrune)
set(CPACK_NSIS_DISPLAY_NAME Kestrune)
# NSIS makes a 32-bit installer unless told otherwise, and that one would
# put a 64-bit program under Program Files (x86) and its registry entries
# into the 32-bit view.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The installer and the uninstaller show the program's own icon, which the
# data folder's build writes.
get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
if(NOT KESTRUNE_ICON_ICO AND ${PROJECT_SOURCE_DIR}/data IN_LIST folders)
  get_directory_property(KESTRUNE_ICON_ICO DIRECTORY ${PROJECT_SOURCE_DIR}/data DEFINITION KESTRUNE_ICON_ICO)
endif()
if(KESTRUNE_ICON_ICO)
  set(CPACK_NSIS_MUI_ICON ${KESTRUNE_ICON_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${KESTRUNE_ICON_ICO})
endif()
# CPack's uninstaller removes its key under the vendor's but leaves the
# vendor's own key behind, empty; these lines run after that removal.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
# The values reach the installer's script as they stand here, quotes and
# backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)

include(CPack)
