# Layers and programs. Sources are found by folder, so adding a file edits nothing here.

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${GENERATED_DIR}/Empty.cpp CONTENT "")
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# Reading headers is most of what compiling a file costs, so those that nearly every file includes are precompiled, in
# four sets. A target can reuse a set only if it has the same flags.
set(LIBRARY_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h>)
set(PROTOCOL_HEADERS ${LIBRARY_HEADERS} <base/Numbers.h> <base/Strings.h> <net/protocol/Messages.h>)
set(SERVER_HEADERS ${PROTOCOL_HEADERS} <server/PracticeServer.h>)
set(CLIENT_HEADERS ${PROTOCOL_HEADERS}
    <engine/Build.h> <engine/Scenes.h> <engine/motion/Animator.h> <engine/motion/Particles.h>
    <engine/motion/Skeleton.h> <engine/motion/Tween.h> <net/SocketController.h> <core/Stores.h> <core/SysManager.h>
    <core/audio/SysAudioHelper.h> <core/ui/Look.h>)
foreach(set LIBRARY PROTOCOL SERVER CLIENT)
    add_library(pch_${set} OBJECT EXCLUDE_FROM_ALL ${GENERATED_DIR}/Empty.cpp)
    target_link_libraries(pch_${set} PRIVATE fmt::fmt)
    target_precompile_headers(pch_${set} PRIVATE ${${set}_HEADERS})
endforeach()

# Lists the sources under a folder, less its tests and its program's main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(Test|/main)\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name folder [OPTIMISED] [HEADERS set] [USES layers...] [PUBLIC libraries...] [PRIVATE libraries...])
# Declares the library gh_<name>. OPTIMISED layers run in every frame and are optimised in debug builds too.
function(add_layer name folder)
    cmake_parse_arguments(arg "OPTIMISED" "HEADERS" "USES;PUBLIC;PRIVATE" ${ARGN})
    add_library(gh_${name} STATIC ${GENERATED_DIR}/Empty.cpp)
    list(TRANSFORM arg_USES PREPEND gh_)
    target_link_libraries(gh_${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_OPTIMISED)
        target_compile_options(gh_${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
    if(NOT arg_HEADERS)
        set(arg_HEADERS CLIENT)
    endif()
    if(arg_OPTIMISED)
        target_precompile_headers(gh_${name} PRIVATE ${LIBRARY_HEADERS})
    elseif(arg_PRIVATE MATCHES "PkgConfig")
        target_precompile_headers(gh_${name} PRIVATE ${${arg_HEADERS}_HEADERS})
    else()
        target_precompile_headers(gh_${name} REUSE_FROM pch_${arg_HEADERS})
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
