# 64-bit Windows with MinGW-w64. Use: cmake --preset windows-x64
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RADIXO_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
