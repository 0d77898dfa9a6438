# The packages for Windows, made by cpack in the build folder (which is
# what scripts/package-windows does):
# - a portable ZIP: one folder holding radixo.exe, the console program
#   radixo-convert.exe (cli/), LICENSE.txt and a short README.txt;
# - an installer made with NSIS (Debian: nsis), Radixo's own script
#   (nsis/setup.nsi): it installs the same four files into Program
#   Files\Radixo, puts Radixo into the Start menu, enters it under
#   Add/Remove Programs (in the registry's 64-bit view) with its icon,
#   version, publisher, folder and size, and leaves an uninstaller
#   (nsis/uninstall.nsi) that removes all of it again; either changes
#   nothing before the user confirms, and a failure leaves what was there.
# Both programs are linked statically and need no file beside them.
# Included by packaging/CMakeLists.txt on Windows, after the package's name,
# version and vendor are set.

set(RADIXO_PACKAGE_FILE_NAME Radixo-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
set(RADIXO_INSTALLER_NAME ${RADIXO_PACKAGE_FILE_NAME}-setup)

# Windows' own tools (Notepad before Windows 10) expect CRLF line ends; the
# suffix lets a double-click open them.
set(windows_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README-windows.txt.in ${windows_doc_dir}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${windows_doc_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${windows_doc_dir}/README.txt ${windows_doc_dir}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME ${RADIXO_PACKAGE_FILE_NAME})
# cpack reads this file once for each generator. The installer's file
# says that it installs. Both packages carry the very same radixo.exe: the
# stripping, done once for each, writes the build's one time into its
# header, as the linker did (cpack_reproducible.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${windows_doc_dir}/cpack_options.cmake)
file(GENERATE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT
"if(CPACK_GENERATOR STREQUAL \"NSIS\")
    set(CPACK_PACKAGE_FILE_NAME \"${RADIXO_INSTALLER_NAME}\")
endif()
include(\"${RADIXO_CPACK_REPRODUCIBLE}\")
")

# The installer: cpack fills in nsis/NSIS.template.in, which hands its
# values to nsis/setup.nsi, and runs makensis on it. The files go into the
# installer in the order of their names (nsis/installed_files.cmake).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_RESOURCE_FILE_LICENSE ${windows_doc_dir}/LICENSE.txt)
set(CPACK_RADIXO_ICON ${PROJECT_SOURCE_DIR}/app/icons/radixo.ico)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/nsis/installed_files.cmake)

# Uninstall.exe, which the installer puts beside the uninstaller proper
# (Uninstall.dat, built by the installer's script): it runs that and exits
# with its exit status (nsis/uninstall_launcher.cpp). Not part of the ZIP.
add_executable(radixo-uninstall-launcher WIN32
    nsis/uninstall_launcher.cpp
    nsis/uninstall_launcher.rc)
set_source_files_properties(nsis/uninstall_launcher.rc PROPERTIES
    OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/app/icons/radixo.ico;${CMAKE_CURRENT_LIST_DIR}/nsis/uninstall_launcher.manifest")
target_include_directories(radixo-uninstall-launcher PRIVATE ${PROJECT_SOURCE_DIR}/app/icons)
set_target_properties(radixo-uninstall-launcher PROPERTIES
    OUTPUT_NAME Uninstall
    RUNTIME_OUTPUT_DIRECTORY ${windows_doc_dir})
target_link_libraries(radixo-uninstall-launcher PRIVATE shell32)
if(MINGW)
    target_link_options(radixo-uninstall-launcher PRIVATE -municode -s)
endif()
radixo_set_warnings(radixo-uninstall-launcher)
set(CPACK_RADIXO_UNINSTALL_LAUNCHER ${windows_doc_dir}/Uninstall.exe)

# What scripts/package-windows needs to know of the packages, as shell
# assignments.
file(WRITE ${windows_doc_dir}/packages.env
    "version='${PROJECT_VERSION}'\n"
    "publisher='${CPACK_PACKAGE_VENDOR}'\n"
    "zip='${RADIXO_PACKAGE_FILE_NAME}.zip'\n"
    "installer='${RADIXO_INSTALLER_NAME}.exe'\n")
