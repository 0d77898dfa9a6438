# Delay-loaded system DLLs for a MinGW-w64 program: a DLL named here is
# loaded the first time the program calls one of its functions rather than
# before the program starts. A static Qt brings imports of DLLs that
# radixo.exe never or only rarely calls (Direct3D, the file dialogs, network
# shares, ...). Windows loads every import and runs its start-up code before
# main(), and under Wine, where that costs more, it slowed radixo.exe's
# start noticeably, chiefly through comdlg32.dll, which brings in the
# common controls and their theming.
#
# radixo_delay_load(<target> <dll>...)
#   <dll> is a name without ".dll" whose import library the toolchain has
#   (lib<dll>.a). A delay-import library of it, with the functions the
#   import library names, is made at configure time (MinGW's dlltool) in
#   the build folder, and that folder is searched first when <target> is
#   linked, so that every -l<dll> of the target and of Qt's link interface
#   takes it. The linker orders the import tables' pieces by the full
#   paths of the archives they come from, so the folder is named relative
#   to the folder the link runs in: a relative path sorts after the
#   toolchain's absolute ones wherever the build lies, and the program's
#   bytes do not depend on that. A data export cannot be delay-loaded: it
#   is left out, and a reference to one fails the link rather than the
#   program. MinGW's own runtime resolves the calls (__delayLoadHelper2).
#   Elsewhere this does nothing.

function(radixo_delay_load target)
    if(NOT MINGW)
        return()
    endif()
    find_program(RADIXO_DLLTOOL NAMES ${RADIXO_MINGW_TRIPLE}-dlltool dlltool REQUIRED
        DOC "MinGW's dlltool, which makes the delay-import libraries")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_delay_load)
    file(MAKE_DIRECTORY ${folder})
    foreach(dll IN LISTS ARGN)
        find_library(RADIXO_IMPORT_LIBRARY_${dll} NAMES lib${dll}.a NO_CACHE REQUIRED)
        set(import_library ${RADIXO_IMPORT_LIBRARY_${dll}})
        execute_process(COMMAND ${CMAKE_NM} ${import_library}
            OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${CMAKE_NM} cannot read ${import_library}")
        endif()
        # A function has its call thunk (T) beside its __imp_ pointer; data
        # has only the pointer.
        string(REGEX MATCHALL "[^\n]* T [A-Za-z_][A-Za-z0-9_@?$]*" thunks "${symbols}")
        set(functions "")
        foreach(thunk IN LISTS thunks)
            string(REGEX REPLACE ".* T " "" name "${thunk}")
            list(APPEND functions ${name})
        endforeach()
        list(REMOVE_DUPLICATES functions)
        list(SORT functions)
        list(JOIN functions "\n" exports)
        file(WRITE ${folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
        # The labels inside come from the output's file name and the
        # member names from the temporary prefix: the same bytes from any
        # build folder.
        execute_process(
            COMMAND ${RADIXO_DLLTOOL} --input-def ${dll}.def --dllname ${dll}.dll
                    --output-delaylib lib${dll}.a --temp-prefix ${dll}
            WORKING_DIRECTORY ${folder}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${RADIXO_DLLTOOL} could not make a delay-import library of ${dll}.dll")
        endif()
    endforeach()
    if(CMAKE_GENERATOR MATCHES "Ninja")
        file(RELATIVE_PATH search_folder ${CMAKE_BINARY_DIR} ${folder})
    elseif(CMAKE_GENERATOR MATCHES "Makefiles")
        file(RELATIVE_PATH search_folder ${CMAKE_CURRENT_BINARY_DIR} ${folder})
    else()
        message(WARNING "radixo_delay_load: where ${CMAKE_GENERATOR} links is not known here; "
            "${target}'s bytes will depend on the path of the build folder")
        set(search_folder ${folder})
    endif()
    target_link_options(${target} BEFORE PRIVATE -L${search_folder})
endfunction()
