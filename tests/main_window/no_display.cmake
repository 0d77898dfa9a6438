# Starts the program where no display answers: with no DISPLAY at all, with
# one that no X server serves, and where Qt is sent to a display that is not
# there (WAYLAND_DISPLAY, QT_QPA_PLATFORM). Each time it must say so in one
# line on stderr and exit with code 1, not die of a signal.
# Run as: cmake -DRADIXO=<program> -P no_display.cmake
# (A server that accepts the connection and never answers is
# stopped_display.sh's case.)

# expect_refusal(<why> [NAME=VALUE...]): the environment is cleared of the
# display variables first, then given the pairs.
function(expect_refusal why)
    foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
        unset(ENV{${name}})
    endforeach()
    foreach(pair IN LISTS ARGN)
        string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
        set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
    endforeach()
    execute_process(COMMAND "${RADIXO}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "${why}: expected exit code 1, got: ${status}\n${err}")
    endif()
    if(NOT err MATCHES "^radixo: (no display|could not open the display)[^\n]*\n$")
        message(FATAL_ERROR "${why}: expected one line about the display, got:\n${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "${why}: expected nothing on stdout, got:\n${out}")
    endif()
endfunction()

# Wayland's sockets, and Qt's own, live here; an empty folder of our own
# holds none.
set(runtime_dir "${CMAKE_CURRENT_BINARY_DIR}/no_display_runtime")
file(REMOVE_RECURSE "${runtime_dir}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")

expect_refusal("no DISPLAY")
# The highest display numbers are never used by a real session.
set(dead_display "")
foreach(number RANGE 65500 65535)
    if(NOT EXISTS "/tmp/.X11-unix/X${number}")
        set(dead_display ":${number}")
        break()
    endif()
endforeach()
expect_refusal("DISPLAY=${dead_display}, no server" "DISPLAY=${dead_display}")
expect_refusal("WAYLAND_DISPLAY with no compositor" "WAYLAND_DISPLAY=radixo-none")
expect_refusal("QT_QPA_PLATFORM=xcb without DISPLAY" "QT_QPA_PLATFORM=xcb")
expect_refusal("QT_QPA_PLATFORM=xcb at a dead DISPLAY" "QT_QPA_PLATFORM=xcb" "DISPLAY=${dead_display}")
expect_refusal("QT_QPA_PLATFORM=wayland with no compositor"
    "QT_QPA_PLATFORM=wayland" "WAYLAND_DISPLAY=radixo-none")
expect_refusal("QT_QPA_PLATFORM names no platform" "QT_QPA_PLATFORM=radixo-none")
