# SPDX-License-Identifier: MIT
# On Windows the program has no painters: Qt is not there. The painters run
# at build time on the build machine, in a build of the host's own, and
# every card set the window can need is built into the program, each drawn
# for its own density: the steps Windows offers from 100 % to 200 %.
include(ExternalProject)
set(KESTRUNE_HOST_TOOLS ${CMAKE_BINARY_DIR}/host-tools CACHE INTERNAL "The build machine's own build of the image tools")
set(host_imagedata ${KESTRUNE_HOST_TOOLS}/src/app/images/generators/kestrune-imagedata)
set(host_icon_export ${KESTRUNE_HOST_TOOLS}/src/app/images/generators/kestrune-icon-export)
set(host_targets kestrune-imagedata kestrune-icon-export)
set(host_byproducts ${host_imagedata} ${host_icon_export})
if(KESTRUNE_TESTS)
  # The window's tests compare it with the Linux card images and the replay.
  list(APPEND host_targets kestrune-cardsheet kestrune-replay)
  list(APPEND host_byproducts ${KESTRUNE_HOST_TOOLS}/tools/cardsheet/kestrune-cardsheet
       ${KESTRUNE_HOST_TOOLS}/tools/replay/kestrune-replay)
endif()
ExternalProject_Add(kestrune_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${KESTRUNE_HOST_TOOLS}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_TESTS=OFF -DKESTRUNE_GUI=ON
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${KESTRUNE_HOST_TOOLS} --target ${host_targets}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_byproducts})

set(packed_images ${CMAKE_CURRENT_BINARY_DIR}/generated/PackedImageData.cpp)
add_custom_command(OUTPUT ${packed_images}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${host_imagedata} ${packed_images} 1.25 1.5 1.75 2
  DEPENDS ${host_imagedata} kestrune_host_tools
  COMMENT "Drawing the card images for every density on the build machine"
  VERBATIM)

set(KESTRUNE_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/icons)
set(KESTRUNE_ICON_ICO ${KESTRUNE_ICON_DIR}/icon.ico)
add_custom_command(OUTPUT ${KESTRUNE_ICON_ICO}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${host_icon_export} ${KESTRUNE_ICON_DIR}
  DEPENDS ${host_icon_export} kestrune_host_tools
  COMMENT "Drawing the icon files on the build machine"
  VERBATIM)
add_custom_target(kestrune_icon_files DEPENDS ${KESTRUNE_ICON_ICO})
set(KESTRUNE_ICON_ICO ${KESTRUNE_ICON_ICO} PARENT_SCOPE)

add_library(kestrune_images STATIC CardSet.h PackedImages.cpp PackedImages.h PackedCardSet.cpp ${packed_images})
target_include_directories(kestrune_images PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(kestrune_images PUBLIC kestrune_engine kestrune_platform PRIVATE kestrune_warnings)
