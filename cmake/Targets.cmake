# Layers and programs. Sources are found by folder, so adding a file edits nothing here.

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${GENERATED_DIR}/Empty.cpp CONTENT "")
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# Only library headers are precompiled: they never change, and they are most of what a source file reads.
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h>)
add_library(gh_pch OBJECT ${GENERATED_DIR}/Empty.cpp)
target_link_libraries(gh_pch PRIVATE fmt::fmt)
target_precompile_headers(gh_pch PRIVATE ${PRECOMPILED_HEADERS})

# Lists the sources under a folder, less its tests and its program's main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(Test|/main)\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name folder [OPTIMISED] [USES layers...] [PUBLIC libraries...] [PRIVATE libraries...])
# Declares the library gh_<name>. OPTIMISED layers run in every frame and are optimised in debug builds too.
function(add_layer name folder)
    cmake_parse_arguments(arg "OPTIMISED" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    add_library(gh_${name} STATIC ${GENERATED_DIR}/Empty.cpp)
    list(TRANSFORM arg_USES PREPEND gh_)
    target_link_libraries(gh_${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_OPTIMISED)
        target_compile_options(gh_${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
    # A precompiled header can be shared only between targets with the same flags.
    if(arg_OPTIMISED OR arg_PRIVATE MATCHES "PkgConfig")
        target_precompile_headers(gh_${name} PRIVATE ${PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(gh_${name} REUSE_FROM gh_pch)
    endif()
    set_target_properties(gh_${name} PROPERTIES LAYER_FOLDER ${PROJECT_SOURCE_DIR}/${folder})
    set_property(GLOBAL APPEND PROPERTY LAYERS gh_${name})
endfunction()

# Gives each layer the sources of its folder, less those of the layers and games nested in it.
function(create_layers)
    get_property(layers GLOBAL PROPERTY LAYERS)
    set(folders)
    foreach(layer ${layers})
        get_target_property(folder ${layer} LAYER_FOLDER)
        list(APPEND folders ${folder})
    endforeach()
    foreach(layer ${layers})
        get_target_property(folder ${layer} LAYER_FOLDER)
        find_sources(sources ${folder})
        drop_nested(sources ${folder} ${folders} ${GAME_FOLDERS})
        target_sources(${layer} PRIVATE ${sources})
    endforeach()
endfunction()

# Removes from a list of files those that lie in one of the given folders below `folder`.
function(drop_nested list folder)
    set(kept)
    foreach(file ${${list}})
        set(keep ON)
        foreach(other ${ARGN})
            string(FIND ${other} ${folder}/ otherIsNested)
            string(FIND ${file} ${other}/ fileIsInOther)
            if(otherIsNested EQUAL 0 AND fileIsInOther EQUAL 0)
                set(keep OFF)
                break()
            endif()
        endforeach()
        if(keep)
            list(APPEND kept ${file})
        endif()
    endforeach()
    set(${list} ${kept} PARENT_SCOPE)
endfunction()

function(add_program name main)
    file(GLOB source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(source)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    endif()
endfunction()
