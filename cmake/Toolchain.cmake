set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(KELVARA_WARNINGS_AS_ERRORS "Fail the build on a warning" ON)
set(KELVARA_SANITIZERS "" CACHE STRING "The list given to -fsanitize")
option(KELVARA_FUZZ "Build the fuzz targets, which need clang's libFuzzer" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${KELVARA_WARNINGS_AS_ERRORS})

if(KELVARA_SANITIZERS)
  add_compile_options(-fsanitize=${KELVARA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KELVARA_SANITIZERS})
endif()
# Every library is instrumented for the fuzzer's coverage; only the fuzz targets link its main.
if(KELVARA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are hashed relative to the source folder, and the build folder not at all, so that a clone elsewhere
# finds what another one compiled; its debugging information then names the build folder of the first, with
# the sources' paths relative to it. Without the sloppiness no file compiled with a precompiled header is
# cached; the headers are named as includes (<app/Prelude.h>), so that the one that CMake writes around them
# holds no absolute path.
# Clang stamps a precompiled header with the time it was made, and a file compiled with it then matches no
# other build's.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every source file under a folder.
function(sources_under folder result)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()
