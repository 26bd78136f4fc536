# The libraries, all from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Native REQUIRED IMPORTED_TARGET sdl2 egl glesv2 bullet openal freetype2 stb)
# Only its headers: the game loads the library when it first needs it.
pkg_check_modules(Crypto REQUIRED libcrypto)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
