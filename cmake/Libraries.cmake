find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The window watches its X display through Xlib's own handlers.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The test driver moves the display's own pointer when it plays in a real window.
pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET x11 xtst)
find_library(BOX2D box2d REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What every folder may use.
add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(basics INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
