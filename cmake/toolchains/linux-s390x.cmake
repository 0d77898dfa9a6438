# 64-bit IBM Z Linux: big-endian, and long double is IEEE binary128.
# Use: cmake --preset linux-s390x
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(RADIXO_LINUX_TRIPLE s390x-linux-gnu)
set(RADIXO_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
