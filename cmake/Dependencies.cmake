# The libraries, all from the packages of packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale openal)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
