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

function(radixo_harden)
    if(NOT (UNIX AND NOT APPLE) OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    foreach(target IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
        target_compile_definitions(${target} PRIVATE $<${optimised}:_FORTIFY_SOURCE=2>)
        target_compile_options(${target} PRIVATE
            "$<${optimised}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
        target_link_options(${target} PRIVATE "$<${optimised}:LINKER:-z,relro,-z,now>")
    endforeach()
endfunction()
