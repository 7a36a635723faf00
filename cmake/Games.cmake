# Games and families. Every folder under src/games with a CMakeLists.txt is one or the other:
#
#   add_game(Name [USES families...])      built when GAMES is empty or names it
#   add_family(name [USES families...])    code that several games share; built when a built game uses it
#
# In both, Dealer*.cpp and the folder dealer/ go into the practice server only, Rules*.cpp and the folder rules/
# into client and server, and the rest into the client. A family may have a content.json too.

file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/games/CMakeLists.txt)
list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "" OUTPUT_VARIABLE GAME_FOLDERS)

function(add_family name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    set_property(GLOBAL PROPERTY FOLDER_OF_${name} ${CMAKE_CURRENT_LIST_DIR})
    set_property(GLOBAL PROPERTY USES_OF_${name} ${arg_USES})
endfunction()

function(add_game name)
    add_family(${ARGV})
    set_property(GLOBAL APPEND PROPERTY ALL_GAMES ${name})
endfunction()

function(add_game_library target headers)
    add_library(${target} STATIC ${GENERATED_DIR}/Empty.cpp ${ARGN})
    target_precompile_headers(${target} REUSE_FROM pch_${headers})
endfunction()

# Creates game_<name>, rules_<name> and dealer_<name>, after those of the families it uses.
function(create_game_targets name)
    if(TARGET game_${name})
        return()
    endif()
    get_property(folder GLOBAL PROPERTY FOLDER_OF_${name})
    get_property(families GLOBAL PROPERTY USES_OF_${name})
    if(NOT folder)
        message(FATAL_ERROR "There is no game or family named ${name}")
    endif()

    find_sources(client ${folder})
    drop_nested(client ${folder} ${GAME_FOLDERS})
    set(dealerPattern "/Dealer[^/]*$|/dealer/")
    set(rulesPattern "/Rules[^/]*$|/rules/")
    set(dealer ${client})
    list(FILTER dealer INCLUDE REGEX ${dealerPattern})
    list(FILTER client EXCLUDE REGEX ${dealerPattern})
    set(rules ${client})
    list(FILTER rules INCLUDE REGEX ${rulesPattern})
    list(FILTER client EXCLUDE REGEX ${rulesPattern})

    add_game_library(rules_${name} PROTOCOL ${rules})
    add_game_library(game_${name} CLIENT ${client})
    add_game_library(dealer_${name} SERVER ${dealer})
    target_link_libraries(rules_${name} PUBLIC gh_rules gh_protocol)
    target_link_libraries(game_${name} PUBLIC gh_games rules_${name})
    target_link_libraries(dealer_${name} PUBLIC gh_server rules_${name})
    foreach(family ${families})
        create_game_targets(${family})
        foreach(part rules game dealer)
            target_link_libraries(${part}_${name} PUBLIC ${part}_${family})
        endforeach()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY BUILT_FOLDERS ${folder})
endfunction()

# Generates `std::vector<type> list()`, which calls each built game's Describe<Game><suffix>().
function(generate_list target header namespace type list suffix)
    set(declarations "")
    set(calls "")
    foreach(game ${BUILT_GAMES})
        string(APPEND declarations "${type} Describe${game}${suffix}();\n")
        string(APPEND calls "        Describe${game}${suffix}(),\n")
    endforeach()
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header} ${PROJECT_SOURCE_DIR}/src/${header})
    if(found)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/List.cpp.in ${GENERATED_DIR}/${list}.cpp @ONLY)
        target_sources(${target} PRIVATE ${GENERATED_DIR}/${list}.cpp)
    endif()
endfunction()

# Sets BUILT_GAMES (names) and BUILT_FOLDERS (the folders of those games and of their families).
macro(create_games)
    foreach(folder ${GAME_FOLDERS})
        include(${folder}/CMakeLists.txt)
    endforeach()
    get_property(BUILT_GAMES GLOBAL PROPERTY ALL_GAMES)
    if(GAMES STREQUAL "none")
        set(BUILT_GAMES)
    elseif(GAMES)
        set(BUILT_GAMES ${GAMES})
    endif()
    foreach(game ${BUILT_GAMES})
        create_game_targets(${game})
        target_link_libraries(gh_app PUBLIC game_${game})
        target_link_libraries(gh_server PUBLIC dealer_${game})
    endforeach()
    get_property(BUILT_FOLDERS GLOBAL PROPERTY BUILT_FOLDERS)
    generate_list(gh_app rooms/GameDescriptor.h gh GameDescriptor BuiltGames "")
    generate_list(gh_server server/Dealer.h gh::server DealerDescriptor BuiltDealers Dealer)
endmacro()
