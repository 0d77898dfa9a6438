# Cross-compiles with Debian's cross g++ (g++-<triple>) for Linux on another
# processor and runs the programs it builds, the tests among them, under
# qemu's user-mode emulator with the cross C library's tree as the root
# its programs see. Included by linux-aarch64.cmake and linux-s390x.cmake
# once they have set RADIXO_LINUX_TRIPLE, RADIXO_QEMU and
# CMAKE_SYSTEM_PROCESSOR.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${RADIXO_LINUX_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${RADIXO_LINUX_TRIPLE}-g++)

# Libraries and packages come from the cross tree only, never the host's;
# tools run on the host.
set(radixo_cross_root /usr/${RADIXO_LINUX_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${radixo_cross_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

get_property(radixo_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(radixo_in_try_compile)
    return() # compiler checks need neither Boost nor qemu
endif()

include(${CMAKE_CURRENT_LIST_DIR}/host-boost.cmake)

# Programs run under qemu, which loads their dynamic linker and libraries
# from the cross tree (-L). The C library's iconv loads its character sets
# from gconv modules, which Debian's cross C library leaves out; the
# program gets those of GCONV_PATH (-E), where scripts/test-cpus unpacks
# the ones of the target's own C library package. Without them the tests
# that compare the character set with iconv skip.
set(RADIXO_TARGET_GCONV_PATH ${CMAKE_BINARY_DIR}/gconv CACHE PATH
    "The gconv modules of the target's C library, for the programs run under qemu")
find_program(RADIXO_QEMU_PROGRAM NAMES ${RADIXO_QEMU})
if(RADIXO_QEMU_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${RADIXO_QEMU_PROGRAM} -L ${radixo_cross_root} -E GCONV_PATH=${RADIXO_TARGET_GCONV_PATH})
endif()
