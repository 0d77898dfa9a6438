# 64-bit ARM Linux, where long double is IEEE binary128 rather than the
# 80-bit format. Use: cmake --preset linux-aarch64
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RADIXO_LINUX_TRIPLE aarch64-linux-gnu)
set(RADIXO_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
