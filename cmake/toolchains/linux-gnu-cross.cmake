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

# Boost is used for its headers only, and the host's serve every compiler.
# They are reached through a folder that holds nothing but a link to the
# host's boost/, because /usr/include itself on the cross compiler's path
# would bring the host's C library headers along.
get_property(radixo_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(radixo_in_try_compile)
    return() # compiler checks need neither Boost nor qemu
endif()

set(RADIXO_HOST_BOOST_HEADERS /usr/include/boost CACHE PATH
    "The host's Boost headers (the boost/ folder), used by the cross build")
set(radixo_boost_root ${CMAKE_BINARY_DIR}/host-boost)
if(NOT EXISTS ${radixo_boost_root}/boost)
    file(MAKE_DIRECTORY ${radixo_boost_root})
    file(CREATE_LINK ${RADIXO_HOST_BOOST_HEADERS} ${radixo_boost_root}/boost SYMBOLIC)
endif()
set(Boost_INCLUDE_DIR ${radixo_boost_root} CACHE PATH "Boost's headers, for the cross build")
# Debian's BoostConfig.cmake describes the host's libraries; the headers
# alone are wanted.
set(Boost_NO_BOOST_CMAKE ON)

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
