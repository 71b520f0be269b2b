find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer glesv2 libcurl minizip pugixml)
include(cmake/SQLCipher.cmake)
pkg_check_modules(AGG REQUIRED IMPORTED_TARGET libagg)

# Debian ships OpenCV's CMake files only with the whole suite; three modules are all the game uses.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(OpenCV INTERFACE)
target_include_directories(OpenCV SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
target_link_libraries(OpenCV INTERFACE opencv_core opencv_imgproc opencv_imgcodecs)

file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
list(POP_FRONT debian_jdk JAVA_HOME)
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
