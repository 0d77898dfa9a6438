# Starts the program with no display to show its window on: it must say so
# in one line on stderr and exit with a failure code, not die of a signal.
# Run as: cmake -DRADIXO=<program> -P no_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${RADIXO}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 30)
if(NOT status MATCHES "^[0-9]+$" OR status EQUAL 0)
    message(FATAL_ERROR "expected a failure exit code, got: ${status}")
endif()
if(NOT err MATCHES "^radixo: no display[^\n]*\n$")
    message(FATAL_ERROR "expected one line about the missing display, got:\n${err}")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on stdout, got:\n${out}")
endif()
