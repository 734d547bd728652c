# Everything comes from the system; tools/packages.txt names the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GIF 5 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(TinyXML2 REQUIRED IMPORTED_TARGET tinyxml2)

# One JDK gives the compiler, the headers and the virtual machine, whichever others are installed.
file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
find_path(SUNPETAL_JDK bin/javac HINTS ${debian_jdk} ENV JAVA_HOME DOC "The JDK to build and run with")
if(SUNPETAL_JDK)
    set(JAVA_HOME ${SUNPETAL_JDK})
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

include(UseJava)
# Strings are joined by StringBuilder calls: by default the first join of a kind would bootstrap the JDK's machinery of
# method handles, generating classes for tens of milliseconds, and the JVM would hold all that.
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-serial,-path -Werror -XDstringConcat=inline
    -J-XX:TieredStopAtLevel=1)

# lib/NAME.jar, from every .java file below the folder. Further arguments go to add_jar.
function(sunpetal_jar name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    add_jar(${name} SOURCES ${sources} OUTPUT_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY} ${ARGN})
endfunction()
