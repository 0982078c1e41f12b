# The Debian libraries that the game stands on; tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 libcurl openal sdl2 spdlog stb vorbisfile)
# Only their headers: the libraries are loaded when the first video plays.
pkg_check_modules(VIDEO_LIBRARIES REQUIRED libavcodec libavformat libswscale)
pkg_check_modules(CIPHER_LIBRARIES REQUIRED IMPORTED_TARGET libcrypto zlib)
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib openssl)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(FMT fmt REQUIRED)
# The game needs only its jni.h, which Android's own compiler brings along; the tests run its virtual machine.
set(WRECKLANE_JDK /usr/lib/jvm/default-java CACHE PATH "The Java development kit")
set(JNI_HEADERS ${WRECKLANE_JDK}/include ${WRECKLANE_JDK}/include/linux)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
