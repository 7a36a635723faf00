# One test program: every *Test.cpp of the layers and of the built games, and everything under tests/.
enable_testing()
include(GoogleTest)

file(GLOB_RECURSE tests CONFIGURE_DEPENDS src/*Test.cpp server/*Test.cpp devtools/*Test.cpp tests/*.cpp)
drop_nested(tests ${PROJECT_SOURCE_DIR} ${GAME_FOLDERS})
foreach(folder ${BUILT_FOLDERS})
    file(GLOB_RECURSE gameTests CONFIGURE_DEPENDS ${folder}/*Test.cpp)
    drop_nested(gameTests ${folder} ${GAME_FOLDERS})
    list(APPEND tests ${gameTests})
endforeach()
if(TESTS)
    list(FILTER tests INCLUDE REGEX "${TESTS}|/tests/support/")
endif()

add_executable(gamehall-tests ${tests})
target_link_libraries(gamehall-tests PRIVATE gh_drive gh_pack gh_database gh_fuzz json OpenSSL::Crypto GTest::gmock)
target_precompile_headers(gamehall-tests PRIVATE ${CLIENT_HEADERS} <server/PracticeServer.h> <gmock/gmock.h>)
add_dependencies(gamehall-tests content)

# Every case is a test of its own, labelled `case`, for picking with `ctest -R`. Starting the program costs more than
# most cases do (several times more under the sanitizers), so ./test runs the cases instead in batches, labelled
# `batch`, each one program that runs every TEST_BATCHES-th case.
gtest_discover_tests(gamehall-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 900 LABELS case)
set(TEST_BATCHES 64 CACHE STRING "How many programs ./test shares the test cases out among")
math(EXPR lastBatch "${TEST_BATCHES} - 1")
foreach(batch RANGE ${lastBatch})
    add_test(NAME Batch${batch} COMMAND gamehall-tests)
    set_tests_properties(Batch${batch} PROPERTIES LABELS batch TIMEOUT 1800
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${TEST_BATCHES};GTEST_SHARD_INDEX=${batch}")
endforeach()
add_test(NAME LayerOrder COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers)
add_test(NAME LayerOrderRefusesWhatItShould COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers --self-test)

# Its button is among the first three of all the games, which the hall shows without scrolling.
if(Tangy7 IN_LIST BUILT_GAMES)
    add_test(NAME RealWindow COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1600x1000x24"
        ${PROJECT_SOURCE_DIR}/tests/real-window ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} Tangy7)
    # It runs in real time, so it is started first.
    set_tests_properties(RealWindow PROPERTIES TIMEOUT 900 COST 1000 PROCESSORS 2)
endif()
