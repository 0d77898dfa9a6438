# Hardening for the project's own targets, the way Debian builds its own
# packages (what `dpkg-buildflags` gives on Debian 12 with hardening=+all):
# fortified C library calls, the strong stack protector, format strings
# checked, a read-only relocation table resolved at start-up (relro,
# bindnow) and a position-independent executable.
#
# Only for ELF targets built by GCC or Clang, and only in the optimised
# configurations: _FORTIFY_SOURCE needs the optimiser, and the Debug build
# is the sanitizers' own.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

# Where radixo_harden() hardens, as a generator expression that is 1 there:
# for the package test, which asks lintian for a hardened binary only then.
if((UNIX AND NOT APPLE) AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(RADIXO_HARDENED "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
else()
    set(RADIXO_HARDENED 0)
endif()

function(radixo_harden)
    if(RADIXO_HARDENED STREQUAL "0")
        return()
    endif()
    set(optimised ${RADIXO_HARDENED})
    foreach(target IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
        target_compile_definitions(${target} PRIVATE $<${optimised}:_FORTIFY_SOURCE=2>)
        target_compile_options(${target} PRIVATE
            "$<${optimised}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
        target_link_options(${target} PRIVATE "$<${optimised}:LINKER:-z,relro,-z,now>")
    endforeach()
endfunction()
