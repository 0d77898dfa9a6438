# Boost for a cross build: Boost is used for its headers only, and the
# host's serve every compiler. They are reached through a folder that holds
# nothing but a link to the host's boost/, because /usr/include itself on
# the cross compiler's path would bring the host's C library headers along.
# Included by the cross toolchain files outside their compiler checks.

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
