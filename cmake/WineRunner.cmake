# SPDX-License-Identifier: MIT
# A cross build for Windows runs its programs under Wine through one wrapper
# (the emulator of every target): it keeps them in the build's own Wine
# prefix, made on first use, and starts that prefix's wineserver and
# services with their standard streams closed, since whatever starts them
# hands them its pipes and CTest would wait for those pipes for ever.
#
# kestrune_runnable(VAR TARGET) gives a path that runs TARGET with its
# arguments from a shell, natively or through that wrapper, for the tests
# that call a program from a script.
if(CMAKE_CROSSCOMPILING AND WIN32 AND KESTRUNE_WINE)
  get_filename_component(wine_folder ${KESTRUNE_WINE} DIRECTORY)
  find_program(KESTRUNE_WINESERVER NAMES wineserver64 wineserver HINTS ${wine_folder} REQUIRED)
  set(KESTRUNE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix the tests of this build run in")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()

# How long GoogleTest's discovery may take to list a test program's cases:
# under Wine the first listing also makes the prefix.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(KESTRUNE_DISCOVERY_TIMEOUT 120)
else()
  set(KESTRUNE_DISCOVERY_TIMEOUT 5)
endif()

function(kestrune_runnable out target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${out} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(runner ${CMAKE_BINARY_DIR}/run/${target})
  set(${out} ${runner} PARENT_SCOPE)
  get_property(written GLOBAL PROPERTY kestrune_runner_${target})
  if(written)
    return()
  endif()
  set_property(GLOBAL PROPERTY kestrune_runner_${target} TRUE)
  file(GENERATE OUTPUT ${runner}
    CONTENT "#!/bin/sh\nexec \"${CMAKE_CROSSCOMPILING_EMULATOR}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
