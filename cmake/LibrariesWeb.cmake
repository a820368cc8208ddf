# The libraries of the browser build: built into one prefix by tools/web/dependencies, and found
# there alone. See docs/web.md.
set(TESSAROON_WEB_PREFIX "" CACHE PATH "The prefix that tools/web/dependencies built")
if(NOT IS_DIRECTORY "${TESSAROON_WEB_PREFIX}/lib")
    message(FATAL_ERROR "Set TESSAROON_WEB_PREFIX to what tools/web/dependencies prints.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TESSAROON_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${TESSAROON_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${TESSAROON_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
find_package(PkgConfig REQUIRED)

# web_package(NAME MODULE...) makes PkgConfig::NAME link the modules statically, with everything
# that they need in turn.
function(web_package name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(PkgConfig::${name} SYSTEM INTERFACE ${${name}_STATIC_INCLUDE_DIRS})
    target_compile_options(PkgConfig::${name} INTERFACE ${${name}_STATIC_CFLAGS_OTHER})
    target_link_directories(PkgConfig::${name} INTERFACE ${${name}_STATIC_LIBRARY_DIRS})
    target_link_libraries(PkgConfig::${name} INTERFACE ${${name}_STATIC_LIBRARIES})
endfunction()

web_package(SDL sdl2)
web_package(VORBIS vorbisfile)
# SDL2_ttf leaves no package file when it is built with CMake, and SDL2_mixer's names its archive
# by its path, which CMake's reading of package files leaves out: both are linked by name.
web_package(SDL_ADDONS SDL2_image SDL2_mixer harfbuzz freetype2)
find_library(SDL_TTF_LIBRARY SDL2_ttf REQUIRED)
find_library(SDL_MIXER_LIBRARY SDL2_mixer REQUIRED)
target_link_libraries(PkgConfig::SDL_ADDONS INTERFACE ${SDL_TTF_LIBRARY} ${SDL_MIXER_LIBRARY})
web_package(BULLET bullet)
web_package(SQLITE sqlite3)
web_package(SODIUM libsodium)

# WebGL 2 is OpenGL ES 3.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The browser build finds its fonts in a list of its own and fetches nothing.
set(FONT_LIBRARIES)
set(HTTP_LIBRARIES)
set(MIXER_LIBRARIES)

find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_path(GLM_HEADERS glm/glm.hpp REQUIRED)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${GLM_HEADERS})
find_path(JSON_HEADERS nlohmann/json.hpp REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${JSON_HEADERS})
find_path(CLI11_HEADERS CLI/App.hpp REQUIRED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CLI11_HEADERS})

include(${CMAKE_CURRENT_LIST_DIR}/Recast.cmake)
