# 32-bit Windows with MinGW-w64, the platform the program was first made
# for. Use: cmake --preset windows-x86
set(CMAKE_SYSTEM_PROCESSOR x86)
set(RADIXO_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
