# SPDX-License-Identifier: MIT
# Every target of ours links this; third-party headers stay out of it.
add_library(kestrune_warnings INTERFACE)
target_compile_options(kestrune_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  target_compile_options(kestrune_warnings INTERFACE -Werror)
endif()
