# Compiler and linker settings, and the helpers that every folder builds its targets with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string, std::optional and std::function.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

option(REELPATH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(REELPATH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep-libraries-loaded OBJECT cmake/KeepLibrariesLoaded.cpp)
    link_libraries(keep-libraries-loaded)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness is what ccache needs to work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives the target every source below the folders, and the precompiled header. A subfolder with a
# CMakeLists.txt is a library of its own.
function(reelpath_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
        list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
        file(GLOB libraries "${folder}/*/CMakeLists.txt")
        foreach(library IN LISTS libraries)
            cmake_path(GET library PARENT_PATH library)
            file(GLOB_RECURSE theirs "${library}/*.cpp")
            list(REMOVE_ITEM sources ${theirs})
        endforeach()
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
endfunction()

# A library of the folder of that name. Its headers are included by their path from the folder above.
function(reelpath_library name)
    add_library(${name} STATIC)
    reelpath_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} ${ARGN})
endfunction()

# A program whose Main.cpp lies in the folder of its library.
function(reelpath_program name library)
    add_executable(${name} ${library}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
endfunction()
