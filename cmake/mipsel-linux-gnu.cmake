# Cross build for the printer's 32-bit little-endian MIPS system with Debian's
# gcc-mipsel-linux-gnu. The libraries come from a sysroot of Debian's mipsel
# packages (scripts/cross/mipsel-sysroot.sh lays it out); name it with
# -DTESSARO_MIPSEL_SYSROOT=DIR or the environment variable of that name.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(CMAKE_LIBRARY_ARCHITECTURE mipsel-linux-gnu)

set(CMAKE_C_COMPILER mipsel-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER mipsel-linux-gnu-g++)

if(NOT TESSARO_MIPSEL_SYSROOT)
  if(DEFINED ENV{TESSARO_MIPSEL_SYSROOT})
    set(TESSARO_MIPSEL_SYSROOT "$ENV{TESSARO_MIPSEL_SYSROOT}")
  else()
    get_filename_component(TESSARO_MIPSEL_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/mipsel-sysroot" ABSOLUTE)
  endif()
endif()
if(NOT EXISTS "${TESSARO_MIPSEL_SYSROOT}/usr/include")
  message(FATAL_ERROR "No mipsel sysroot at ${TESSARO_MIPSEL_SYSROOT}: run scripts/cross/mipsel-sysroot.sh")
endif()
set(CMAKE_SYSROOT "${TESSARO_MIPSEL_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${TESSARO_MIPSEL_SYSROOT}")
# Try-compile projects read this file again without the cache.
set(ENV{TESSARO_MIPSEL_SYSROOT} "${TESSARO_MIPSEL_SYSROOT}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARO_MIPSEL_SYSROOT)

# Programs run at build time are the build machine's; libraries, headers and
# CMake packages are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The sysroot's shared libraries name others of theirs; the linker finds them here.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-Wl,-rpath-link,${TESSARO_MIPSEL_SYSROOT}/lib/mipsel-linux-gnu -Wl,-rpath-link,${TESSARO_MIPSEL_SYSROOT}/usr/lib/mipsel-linux-gnu")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
# 32-bit MIPS has no 64-bit atomic instructions: std::atomic of 64-bit values
# goes through libatomic.
set(CMAKE_C_STANDARD_LIBRARIES_INIT "-latomic")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-latomic")

# Tests (and try_run) run under user-mode emulation with the sysroot's loader.
find_program(TESSARO_QEMU_MIPSEL qemu-mipsel)
if(TESSARO_QEMU_MIPSEL)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TESSARO_QEMU_MIPSEL};-L;${TESSARO_MIPSEL_SYSROOT}")
endif()
