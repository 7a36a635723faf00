# Every library comes from the distribution; scripts/install-packages lists the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz)
pkg_check_modules(services REQUIRED IMPORTED_TARGET libcurl libzip libsecret-1 spdlog)
pkg_check_modules(thai REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(sound REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(mariadb REQUIRED IMPORTED_TARGET libmariadb)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(media REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng zlib ogg vorbis vorbisenc vorbisfile)
pkg_check_modules(opencc REQUIRED IMPORTED_TARGET opencc)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)

add_library(json ALIAS nlohmann_json::nlohmann_json)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::sdl PkgConfig::png PkgConfig::services PkgConfig::thai OpenSSL::Crypto json Threads::Threads)
# The audio device decodes songs as they play.
target_link_libraries(platform_libraries INTERFACE PkgConfig::sound)

add_library(pack_libraries INTERFACE)
target_link_libraries(pack_libraries INTERFACE
    PkgConfig::media PkgConfig::opencc OpenSSL::Crypto json CLI11::CLI11 Threads::Threads)
