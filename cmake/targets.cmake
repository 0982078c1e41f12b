# What every target of the project shares: the flags, the precompiled header and sources found by folder.

add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror)
# Leaving fields out of a designated initialiser is the point of one; copying a small vector in a loop is free; and
# libstdc++ 12 calls a function that it deprecates itself, in std::stable_sort.
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct -Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)

file(CONFIGURE OUTPUT pch.cpp CONTENT "")
add_library(pch OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
target_precompile_headers(pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)

# Gives `target` every source in and below `folder`, and links it to the remaining arguments.
function(wrecklane_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM pch)
endfunction()

function(wrecklane_library target folder)
    add_library(${target} STATIC)
    wrecklane_sources(${target} ${folder} ${ARGN})
endfunction()

function(wrecklane_program target folder)
    add_executable(${target})
    wrecklane_sources(${target} ${folder} ${ARGN})
endfunction()
