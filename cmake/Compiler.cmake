set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Fused multiply-add would make a seeded run differ from one processor to the next.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)

if(TESSAROON_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep-modules-loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/KeepModulesLoaded.cpp)
    link_libraries($<TARGET_OBJECTS:keep-modules-loaded>)
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()
if(TESSAROON_WEB)
    # The game's routines hand over to each other in tail calls, and its libraries throw.
    # The older C++ library's coroutines are the only ones that it has. Only those hand-overs are
    # tail calls: this compiler makes other calls that end a function into tail calls even where
    # it passes a structure by value, whose copy lies in the caller's frame, which the tail call
    # has already given up, so the callee reads what its own frame wrote there.
    add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls
                        -Wno-deprecated-experimental-coroutine)
    add_link_options(-fexceptions -mtail-call $<$<NOT:$<BOOL:${CMAKE_BUILD_TYPE}>>:-O2>)
else()
    add_link_options(-fuse-ld=gold)
endif()
