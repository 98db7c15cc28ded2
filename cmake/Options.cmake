set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(pembrin_options INTERFACE)
# GCC 12 reports overlaps and overreads that are not there inside std::string, hence the last three.
target_compile_options(pembrin_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                       $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized>)

find_program(MOLD mold)
if(MOLD)
  target_link_options(pembrin_options INTERFACE -fuse-ld=mold)
endif()

option(PEMBRIN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(PEMBRIN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pembrin_options INTERFACE ${sanitizers})
  target_link_options(pembrin_options INTERFACE ${sanitizers})
endif()
