# Run by cpack once it has installed the program into its staging folder,
# before it packs it (CPACK_PRE_BUILD_SCRIPTS), for the installer only:
# writes installed-files.nsh beside the installer's script, the macro
# RadixoInstalledFiles, which names each file of the installation folder
# in one fixed order, sorted by name (file(GLOB) sorts), whatever order
# the file system lists them in:
#     !insertmacro RadixoInstalledFiles <macro>
# inserts <macro> "<name>" for each. The installer packs them in that
# order and the uninstaller removes them; Uninstall.exe (a program of the
# build's) and Uninstall.dat (which the installer's script builds) are
# among them.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()
file(GLOB_RECURSE staged RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND staged Uninstall.exe Uninstall.dat)
list(SORT staged)
set(lines "")
foreach(name IN LISTS staged)
    # The installation is one folder, without folders in it.
    if(name MATCHES "[/\"$]")
        message(FATAL_ERROR "The installer cannot install ${name}: only files without / \" or $ in their names")
    endif()
    string(APPEND lines "  !insertmacro \${MACRO} \"${name}\"\n")
endforeach()
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/installed-files.nsh"
    "; Made by installed_files.cmake.\n!macro RadixoInstalledFiles MACRO\n${lines}!macroend\n")
