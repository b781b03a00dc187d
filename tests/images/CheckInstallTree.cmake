# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, checks that the program and the
# desktop's files are in their standard places and validates the tree.
# Arguments: BUILD_DIR, PREFIX, APP_ID, APPSTREAMCLI.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  games/kestrune
  share/man/man6/kestrune.6.gz
  share/man/ru/man6/kestrune.6.gz
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/16x16/apps/${APP_ID}.png
  share/icons/hicolor/32x32/apps/${APP_ID}.png
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The Debian package's own records stay out of a plain install.
foreach(path share/doc/kestrune/copyright share/doc/kestrune/changelog.gz)
  if(EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "installed outside the package: ${path}")
  endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --pedantic --no-net --explain ${PREFIX} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed: ${status}")
endif()
