# Run by cpack after it has made a package (CPACK_POST_BUILD_SCRIPTS), to
# take out of it what depends on the builder's machine:
# - the ZIP: cpack's records the builder's numeric user and group with
#   every member and packs the members in the order in which the file
#   system lists a folder. It is packed again from the same staging
#   folder, with Info-ZIP's zip (Debian: zip), in the order of the sorted
#   names and without the Unix extra fields (owner, and times that the
#   members' DOS times already give);
# - the Debian package: cpack's Installed-Size adds up the sizes of the
#   folders as the file system reports them, which differ from one file
#   system to the next. deb-installed-size sets it as dpkg-gencontrol
#   computes it, from what the package holds.
if(CPACK_GENERATOR STREQUAL "ZIP")
    find_program(RADIXO_ZIP zip)
    if(NOT RADIXO_ZIP)
        message(FATAL_ERROR "Info-ZIP's zip, which packs the ZIP, is missing (Debian: zip)")
    endif()
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        if(NOT package MATCHES "\\.zip$")
            continue()
        endif()
        # The staging folder holds the one folder that the ZIP unpacks to.
        get_filename_component(staging "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
        get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
        file(REMOVE "${package}.new")
        execute_process(
            COMMAND find "${top}" ! -type d
            COMMAND env LC_ALL=C sort
            COMMAND env TZ=UTC0 "${RADIXO_ZIP}" -X -D -q -@ "${package}.new"
            WORKING_DIRECTORY "${staging}"
            COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME "${package}.new" "${package}")
    endforeach()
elseif(CPACK_GENERATOR STREQUAL "DEB")
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        execute_process(COMMAND "${CPACK_RADIXO_DEB_INSTALLED_SIZE}" "${package}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
