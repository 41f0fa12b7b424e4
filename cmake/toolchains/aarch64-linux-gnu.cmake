# Cross-builds for 64-bit Arm Linux with Debian's cross compiler against the :arm64 development packages
# (multiarch: headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu). Programs built with it run
# here under qemu-aarch64, which CTest and test discovery put in front of them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The arm64 libc6 package puts the dynamic loader and libraries where qemu looks by default.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config must see the arm64 .pc files only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
