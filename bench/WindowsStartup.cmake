# SPDX-License-Identifier: MIT
# The start-up pieces of a Windows build: the floor, a bare Win32 window of
# the game's size, and the X probe that times both under Wine. The probe is
# a program of the build machine, so a build of the host's own makes it.
if(NOT KESTRUNE_GUI)
  return()
endif()

add_executable(minimal_window_win32 MinimalWin32Window.cpp MinimalWin32Window.rc)
target_compile_definitions(minimal_window_win32 PRIVATE UNICODE _UNICODE WINVER=0x0A00 _WIN32_WINNT=0x0A00)
target_link_libraries(minimal_window_win32 PRIVATE user32 gdi32 comctl32 kestrune_warnings)
set_target_properties(minimal_window_win32 PROPERTIES WIN32_EXECUTABLE ON)
set_source_files_properties(MinimalWin32Window.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/MinimalWin32Window.manifest)

include(ExternalProject)
set(host_probe_dir ${CMAKE_CURRENT_BINARY_DIR}/host-probe)
ExternalProject_Add(kestrune_host_probe
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/host-probe
  BINARY_DIR ${host_probe_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_probe_dir}/first-frame)
