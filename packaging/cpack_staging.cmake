# Run by cpack once it has installed the program into its staging folder,
# before it packs it (CPACK_PRE_BUILD_SCRIPTS): every file and folder there
# gets the build's one time, and the modes a umask of 022 gives (rw-r--r--,
# rwxr-xr-x for folders and programs), so that the packages carry neither
# the time of the build nor the builder's umask.
foreach(directory IN LISTS CPACK_TEMPORARY_INSTALL_DIRECTORY)
    if(NOT IS_DIRECTORY "${directory}")
        continue()
    endif()
    execute_process(COMMAND chmod -R u+rwX,go=rX "${directory}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find "${directory}" -exec touch -h -d "@${CPACK_RADIXO_SOURCE_DATE_EPOCH}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
