# The system libraries. scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc fontconfig)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET libpng sndfile)
find_package(Boost 1.81 REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_path(STB_INCLUDE_DIR stb_perlin.h PATH_SUFFIXES stb REQUIRED)

# What every target may use, with the precompiled header that they all share.
add_library(basics STATIC cmake/Precompiled.cpp)
target_include_directories(basics PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(basics PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(basics PUBLIC Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(basics PRIVATE cmake/Precompiled.h)

if(MARROWICK_SANITIZE)
    add_library(sanitizer-support OBJECT cmake/SanitizerSupport.cpp)
    target_link_libraries(basics INTERFACE sanitizer-support $<TARGET_OBJECTS:sanitizer-support>)
endif()
