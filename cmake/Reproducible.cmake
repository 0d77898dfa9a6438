# The same sources give the same bytes, whoever builds them, wherever and
# whenever:
# - one time for every time stamp the build and the packages write,
#   RADIXO_SOURCE_DATE_EPOCH (seconds since 1970, UTC): SOURCE_DATE_EPOCH
#   where it is set when CMake configures, else the time of the checked-out
#   commit where the source folder is a git checkout of its own (whoever
#   owns it), else (a tarball) the time of the newest source file; the
#   time and where it came from are reported, on stderr where it is not
#   the commit's. Qt's resource compiler and the linker (the time stamp of
#   a Windows program's header) take it from SOURCE_DATE_EPOCH, which
#   every custom command and every link step is given; the packages get it
#   from packaging/;
# - the compiler records the source and build folders under fixed names
#   (__FILE__, debugging information);
# - installed folders are made rwxr-xr-x whatever the umask.

function(radixo_newest_source_time out)
    set(newest 0)
    file(GLOB top LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/*")
    foreach(entry IN LISTS top)
        get_filename_component(name "${entry}" NAME)
        if(name STREQUAL "build" OR entry STREQUAL PROJECT_BINARY_DIR)
            continue()
        endif()
        if(IS_DIRECTORY "${entry}")
            file(GLOB_RECURSE files LIST_DIRECTORIES false "${entry}/*")
        else()
            set(files "${entry}")
        endif()
        foreach(file IN LISTS files)
            file(TIMESTAMP "${file}" time "%s" UTC)
            if(time GREATER newest)
                set(newest ${time})
            endif()
        endforeach()
    endforeach()
    set(${out} ${newest} PARENT_SCOPE)
endfunction()

# git, asked about the source folder. The folder is this project's
# checkout only where it is the top of a git work tree itself; git would
# otherwise answer for the repository of a folder above it (a source
# tarball unpacked inside another project). A checkout that belongs to
# another user is taken as the folder's own (safe.directory, which git
# matches against the real path): its commit is the same whoever owns it,
# and building it runs its code anyway.
file(REAL_PATH "${PROJECT_SOURCE_DIR}" radixo_source_dir)
function(radixo_git out)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} -c safe.directory=${radixo_source_dir} -C ${radixo_source_dir} ${ARGN}
        OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE error ERROR_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
    if(failed)
        set(output "")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
    set(radixo_git_error "${error}" PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RADIXO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(radixo_epoch_origin "SOURCE_DATE_EPOCH")
else()
    unset(RADIXO_SOURCE_DATE_EPOCH)
    # Why the time is not the commit's, where there is a reason to say.
    set(radixo_not_commit "")
    find_package(Git QUIET)
    if(NOT Git_FOUND)
        if(EXISTS "${PROJECT_SOURCE_DIR}/.git")
            set(radixo_not_commit "git is not installed")
        endif()
    else()
        radixo_git(work_tree rev-parse --show-toplevel)
        if(work_tree)
            file(REAL_PATH "${work_tree}" work_tree)
        endif()
        set(commit_time "")
        if(work_tree STREQUAL radixo_source_dir)
            radixo_git(commit_time log -1 --format=%ct)
        endif()
        if(commit_time MATCHES "^[0-9]+$")
            set(RADIXO_SOURCE_DATE_EPOCH ${commit_time})
            set(radixo_epoch_origin "the commit")
            # A new commit or checkout moves HEAD, which its log records:
            # CMake then configures again and takes the new commit's time.
            radixo_git(head_log rev-parse --path-format=absolute --git-path logs/HEAD)
            if(head_log AND EXISTS "${head_log}")
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                    CMAKE_CONFIGURE_DEPENDS "${head_log}")
            endif()
        elseif(work_tree AND NOT work_tree STREQUAL radixo_source_dir)
            set(radixo_not_commit "the git work tree around it, ${work_tree}, is another project's")
        elseif(EXISTS "${PROJECT_SOURCE_DIR}/.git")
            set(radixo_not_commit "git cannot read the commit: ${radixo_git_error}")
        endif()
    endif()
    if(NOT DEFINED RADIXO_SOURCE_DATE_EPOCH)
        radixo_newest_source_time(RADIXO_SOURCE_DATE_EPOCH)
        if(radixo_not_commit)
            set(radixo_epoch_origin "the newest source file, not the commit: ${radixo_not_commit}")
        else()
            set(radixo_epoch_origin "the newest source file (the sources are no git checkout)")
        endif()
    endif()
endif()
if(NOT RADIXO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${RADIXO_SOURCE_DATE_EPOCH}\", not a number of seconds")
endif()
# string(TIMESTAMP) without a file gives SOURCE_DATE_EPOCH where it is set.
set(radixo_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${RADIXO_SOURCE_DATE_EPOCH})
string(TIMESTAMP radixo_epoch_text "%Y-%m-%d %H:%M:%S UTC" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${radixo_saved_epoch}")
# Where the time is not the commit's, the line goes where the builder sees
# it even when CMake's report is not read (stderr).
if(radixo_epoch_origin STREQUAL "the commit")
    message(STATUS "Time stamps of the build: ${radixo_epoch_text}, from ${radixo_epoch_origin}")
else()
    message(NOTICE "-- Time stamps of the build: ${radixo_epoch_text}, from ${radixo_epoch_origin}")
endif()

# Custom commands (Qt's resource compiler among them) and the linker run
# with SOURCE_DATE_EPOCH set. The build runs them again when the time
# changes, except CMake's automatic resource compiler (AUTORCC), which
# judges by itself whether its output is up to date and knows nothing of
# the time: its outputs are removed, so that it makes them afresh.
if(NOT "${RADIXO_BUILT_SOURCE_DATE_EPOCH}" STREQUAL RADIXO_SOURCE_DATE_EPOCH)
    file(GLOB_RECURSE radixo_stale_resources "${PROJECT_BINARY_DIR}/qrc_*.cpp")
    list(FILTER radixo_stale_resources INCLUDE REGEX "_autogen/")
    if(radixo_stale_resources)
        file(REMOVE ${radixo_stale_resources})
    endif()
endif()
set(RADIXO_BUILT_SOURCE_DATE_EPOCH ${RADIXO_SOURCE_DATE_EPOCH} CACHE INTERNAL
    "The time the build's outputs were made with")
set(radixo_with_epoch ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RADIXO_SOURCE_DATE_EPOCH})
# The launcher of custom commands is a line for the shell.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${RADIXO_SOURCE_DATE_EPOCH}")
foreach(lang C CXX)
    if(NOT DEFINED CMAKE_${lang}_LINKER_LAUNCHER)
        set(CMAKE_${lang}_LINKER_LAUNCHER ${radixo_with_epoch})
    endif()
endforeach()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
