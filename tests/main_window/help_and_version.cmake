# radixo --help and radixo --version answer on stdout and exit 0 with no
# display at all: they never start the window toolkit. Any other argument
# still starts the program, which here, with no display, says so and exits
# with code 1.
# Run as: cmake -DRADIXO=<program> -DVERSION=<the project's version>
#               -P help_and_version.cmake

foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
    unset(ENV{${name}})
endforeach()
set(runtime_dir "${CMAKE_CURRENT_BINARY_DIR}/help_and_version_runtime")
file(REMOVE_RECURSE "${runtime_dir}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")

# run(<argument>...): the program's exit code, stdout and stderr in
# status, out and err.
macro(run)
    execute_process(COMMAND "${RADIXO}" ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
endmacro()

macro(expect_answer argument expected)
    run(${argument})
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "radixo ${argument}: expected exit code 0, got: ${status}\n${err}")
    endif()
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "radixo ${argument}: expected stdout to match\n${expected}\ngot:\n${out}")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "radixo ${argument}: expected nothing on stderr, got:\n${err}")
    endif()
endmacro()

string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_answer(--version "^radixo ${version_pattern}\n$")
expect_answer(--help "^Usage: radixo \\[--help \\| --version\\]\n.*\n  --help [^\n]+\n  --version [^\n]+\n$")
# Only the first argument is read as a question.
expect_answer("--version;--help" "^radixo ${version_pattern}\n$")

# Everything else starts the program as before, here without a display.
foreach(other "-v" "--Version" "--versio" "version" "-platform;offscreen-none;--version")
    run(${other})
    if(NOT status STREQUAL "1" OR NOT out STREQUAL "" OR NOT err MATCHES "^radixo: no display")
        message(FATAL_ERROR "radixo ${other}: expected the start without a display (exit code 1), "
            "got: ${status}\nstdout:\n${out}\nstderr:\n${err}")
    endif()
endforeach()

# An answer that cannot be written is a failure, not a success.
if(EXISTS /dev/full)
    foreach(argument --version --help)
        execute_process(COMMAND "${RADIXO}" ${argument}
            RESULT_VARIABLE status
            OUTPUT_FILE /dev/full
            ERROR_VARIABLE err
            TIMEOUT 30)
        if(status STREQUAL "0")
            message(FATAL_ERROR "radixo ${argument} > /dev/full: exit code 0 although nothing was written")
        endif()
    endforeach()
endif()
