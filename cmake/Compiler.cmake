set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(BRENNOCK_WERROR "Treat warnings as errors" OFF)
set(BRENNOCK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(BRENNOCK_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)

# No fused multiply-add: one seed must give one match on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(BRENNOCK_WERROR)
    add_compile_options(-Werror)
endif()
if(BRENNOCK_SANITIZE)
    add_compile_options(-fsanitize=${BRENNOCK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRENNOCK_SANITIZE})
endif()
if(BRENNOCK_FUZZ)
    # Clang 14 cannot assemble coroutines checked for calls through mistyped function pointers.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
