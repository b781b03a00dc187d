# SPDX-License-Identifier: MIT
# No distribution packages GoogleTest for MinGW: a cross build compiles
# Debian's sources of it (googletest's package) for the target and names
# its libraries as find_package(GTest) would where its own
# CMakeLists.txt does not.
set(KESTRUNE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for a cross build")
if(NOT EXISTS ${KESTRUNE_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "a cross build compiles GoogleTest from its sources: install Debian's googletest "
    "package or set KESTRUNE_GOOGLETEST_SOURCE")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${KESTRUNE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main gmock gmock_main)
  # Not our code: its warnings are not ours to fail on.
  set_target_properties(${library} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
