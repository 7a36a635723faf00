# gamehall-bench stands outside the layers: it compares the engine with bare SDL, and reaches into a game to fill it.
file(GLOB sources CONFIGURE_DEPENDS devtools/bench/*.cpp)
add_executable(gamehall-bench ${sources})
target_link_libraries(gamehall-bench PRIVATE gh_fuzz json CLI11::CLI11 PkgConfig::sdl)
add_dependencies(gamehall-bench content)
if(Tidelord8 IN_LIST BUILT_GAMES)
    target_compile_definitions(gamehall-bench PRIVATE WITH_TIDELORD8)
endif()
