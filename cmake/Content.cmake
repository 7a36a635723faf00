# Packs content/ and the built games' recipes into the download tree. The packer itself finds out what has changed.

# The folders of a game's families, the most general first, and then its own. Like every path in
# pack-options.json they are relative to the build folder, so that a checkout can be moved.
function(recipe_folders result name)
    get_property(families GLOBAL PROPERTY USES_OF_${name})
    get_property(own GLOBAL PROPERTY FOLDER_OF_${name})
    set(folders)
    foreach(family ${families})
        recipe_folders(inherited ${family})
        list(APPEND folders ${inherited})
    endforeach()
    file(RELATIVE_PATH own ${PROJECT_BINARY_DIR} ${own})
    list(APPEND folders ${own})
    list(REMOVE_DUPLICATES folders)
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

set(gameRows)
foreach(game ${BUILT_GAMES})
    recipe_folders(folders ${game})
    list(JOIN folders "\", \"" folders)
    list(APPEND gameRows "[\"${folders}\"]")
endforeach()
list(JOIN gameRows ",\n" gameRows)
file(RELATIVE_PATH contentFolder ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/content)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pack-options.json
    CONTENT "{\"content\": \"${contentFolder}\", \"games\": [\n${gameRows}]}\n")

# What was rendered by another version of the packer must not be taken from the cache.
file(GLOB_RECURSE packerSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/devtools/pack/*)
list(FILTER packerSources EXCLUDE REGEX "Test\\.cpp$")
list(APPEND packerSources ${PROJECT_SOURCE_DIR}/src/engine/BundleFormat.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packerSources})
set(fingerprint "")
foreach(source ${packerSources})
    file(SHA1 ${source} hash)
    string(SHA1 fingerprint "${fingerprint}${hash}")
endforeach()
file(CONFIGURE OUTPUT ${GENERATED_DIR}/PackerFingerprint.cpp CONTENT
    "namespace gh::pack {\nconst char* PackerFingerprint() { return \"${fingerprint}\"; }\n}\n")
target_sources(gh_pack PRIVATE ${GENERATED_DIR}/PackerFingerprint.cpp)

set(packer gamehall-pack)
if(SANITIZE MATCHES thread)
    set(packer ${CMAKE_COMMAND} -E env TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/library-races.txt
        $<TARGET_FILE:gamehall-pack>)
endif()
add_custom_target(content ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/install-figures ${PROJECT_BINARY_DIR}/figures
    COMMAND ${packer}
    COMMENT "Packing the content")
add_dependencies(content gamehall-pack)
