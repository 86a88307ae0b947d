# Every outside dependency comes from Debian's packages (scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(box2d REQUIRED)
# The Java layer's stand-ins are built and run with Debian's OpenJDK 17.
if(NOT DEFINED ENV{JAVA_HOME})
  file(GLOB POMU_JDK17 /usr/lib/jvm/java-17-openjdk-*)
  if(POMU_JDK17)
    list(GET POMU_JDK17 0 POMU_JDK17)
    set(ENV{JAVA_HOME} ${POMU_JDK17})
  endif()
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
# Sound lengths: libsndfile reads WAV headers, libvorbisfile Ogg Vorbis streams.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(pomu_rapidjson INTERFACE)
target_include_directories(pomu_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})
# One configuration for every target: outside data must never reach an assert
# that aborts the process (readers check each type before they read).
# A function-like macro cannot go on the command line, so the settings sit in a
# generated header that every user of the library includes first.
set(POMU_RAPIDJSON_CONFIG ${CMAKE_BINARY_DIR}/generated/pomu_rapidjson_config.h)
file(CONFIGURE OUTPUT ${POMU_RAPIDJSON_CONFIG} CONTENT [[#pragma once
#define POMU_RAPIDJSON_CONFIGURED 1
#define RAPIDJSON_ASSERT(x) ((void)0)
#define RAPIDJSON_HAS_STDSTRING 1
]])
target_compile_options(pomu_rapidjson INTERFACE -include ${POMU_RAPIDJSON_CONFIG})
