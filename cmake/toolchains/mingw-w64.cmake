# Cross-compiles with Debian's MinGW-w64 (g++-mingw-w64) for Windows and
# runs the programs it builds, the tests among them, under Wine. Included by
# mingw-w64-x86_64.cmake and mingw-w64-i686.cmake once they have set
# RADIXO_MINGW_TRIPLE and CMAKE_SYSTEM_PROCESSOR.

set(CMAKE_SYSTEM_NAME Windows)
# The compilers of the POSIX thread model: with the other one, "win32",
# GCC 12's library has no std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER ${RADIXO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RADIXO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${RADIXO_MINGW_TRIPLE}-windres)

# Libraries and packages come from MinGW's own tree only, never the host's;
# tools run on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${RADIXO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The Qt for Windows (scripts/build-qt-windows builds one) is named by
# CMAKE_PREFIX_PATH; its folder is a root of the search as well, so that
# its packages and libraries are found there and nowhere on the host.
if(CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()

# The C and C++ runtimes linked in, so that a program runs as it is, with
# no MinGW DLLs beside it. Every program's header names the Windows it
# needs, 10.0, as radixo.exe's manifest does (Qt 6 runs on nothing older),
# so that an older Windows refuses to start it rather than failing on a
# missing function; MinGW's linker would write 4.0 and 5.2. Every section
# starts on a page in the file as it does in memory (MinGW's linker would
# align them to 512 bytes only), so that a loader can map the program's
# pages from the file when they are first touched: Wine cannot map a
# section that starts within a page, and reads all of such a program into
# fresh memory at every start, which made radixo.exe's start under Wine
# markedly slower than a small program's.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -Wl,--major-os-version,10,--minor-os-version,0 -Wl,--major-subsystem-version,10,--minor-subsystem-version,0 -Wl,--file-alignment,0x1000")

get_property(radixo_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(radixo_in_try_compile)
    return() # compiler checks need neither Boost nor Wine
endif()

include(${CMAKE_CURRENT_LIST_DIR}/host-boost.cmake)

# Programs run under Wine, in a Wine prefix of the build's own (made at the
# first run), without Wine's debug messages, and without the prompts to
# install Wine's .NET and HTML engines that the first run would show on a
# desktop.
find_program(RADIXO_WINE NAMES wine)
if(RADIXO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env
        WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
        ${RADIXO_WINE})
endif()
