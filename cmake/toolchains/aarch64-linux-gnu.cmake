# Cross build for 64-bit ARM Linux (Debian arm64) with Debian's cross compiler and
# the arm64 libraries of a multiarch system (dpkg --add-architecture arm64): the
# toolkit's arm64 libraries, its host tools (moc, rcc) from the build machine. The
# programs built run under qemu-aarch64 with the system root itself as the
# library root (-L /), so that the loader and the C library match.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
