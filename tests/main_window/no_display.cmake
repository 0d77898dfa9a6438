# Starts the program with no display to show its window on, first with no
# DISPLAY at all, then with one that no X server answers: each time it must
# say so in one line on stderr and exit with a failure code, not die of a
# signal.
# Run as: cmake -DRADIXO=<program> -P no_display.cmake
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

function(expect_refusal display)
    if(display STREQUAL "")
        unset(ENV{DISPLAY})
    else()
        set(ENV{DISPLAY} "${display}")
    endif()
    execute_process(COMMAND "${RADIXO}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    if(NOT status MATCHES "^[0-9]+$" OR status EQUAL 0)
        message(FATAL_ERROR "DISPLAY='${display}': expected a failure exit code, got: ${status}")
    endif()
    if(NOT err MATCHES "^radixo: no display[^\n]*\n$")
        message(FATAL_ERROR "DISPLAY='${display}': expected one line about the display, got:\n${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "DISPLAY='${display}': expected nothing on stdout, got:\n${out}")
    endif()
endfunction()

expect_refusal("")
# The highest display numbers are never used by a real session.
foreach(number RANGE 65500 65535)
    if(NOT EXISTS "/tmp/.X11-unix/X${number}")
        expect_refusal(":${number}")
        break()
    endif()
endforeach()
