# The packages for Windows, made by cpack in the build folder (which is
# what scripts/package-windows does):
# - a portable ZIP: one folder holding radixo.exe, the console program
#   radixo-convert.exe (cli/), LICENSE.txt and a short README.txt;
# - an installer made with NSIS (Debian: nsis): it installs the same four
#   files into Program Files\Radixo, puts Radixo into the Start menu,
#   enters it under Add/Remove Programs (in the registry's 64-bit view)
#   with its icon, version, publisher, folder and size, and leaves an
#   uninstaller that removes all of it again; both close a running Radixo
#   first (nsis/).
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

# Values reach the NSIS script exactly as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_PACKAGE_NAME Radixo)
set(CPACK_NSIS_DISPLAY_NAME Radixo)
# Program Files\Radixo, also for the upgrade by a later installer, which
# first removes the version it finds under the same registry key.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Radixo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Radixo)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${windows_doc_dir}/LICENSE.txt)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/radixo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/radixo.ico)
# The icon of the Add/Remove Programs entry: the program's own.
set(CPACK_NSIS_INSTALLED_ICON_NAME radixo.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# The Start menu entry (in the folder Radixo, beside the uninstaller's):
# written by hand, because the one cpack makes from CPACK_PACKAGE_EXECUTABLES
# points into a bin folder. The uninstaller runs the deletion for the
# folder chosen at install time ($MUI_TEMP) and for the one it recorded.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Radixo.lnk\" \"$INSTDIR\\radixo.exe\"")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Radixo.lnk\"")

# The installer is CPack's, from its own template with Radixo's steps added
# (nsis/NSIS.template.in, calling nsis/radixo.nsh): its keys in the
# registry's 64-bit view, a refusal of Windows before 10, a question
# before a downgrade, and the running program closed before its files are
# replaced or removed, with a failure where a file stays in use.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

# The installer records its folder under Software\<vendor>\Radixo; the
# uninstaller deletes that key, and this removes the vendor's key too once
# nothing else is in it. The line above the buttons names Radixo, not the
# version of NSIS. (CPACK_NSIS_BRANDING_TEXT would trim it, which Debian's
# makensis refuses.) setup.exe's own version block says what it is; a file
# that cannot be written stops the installer rather than being skipped.
set(CPACK_NSIS_DEFINES "BrandingText \"Radixo ${PROJECT_VERSION}\"
AllowSkipFiles off
VIProductVersion ${PROJECT_VERSION}
VIFileVersion ${PROJECT_VERSION}
VIAddVersionKey ProductName \"Radixo\"
VIAddVersionKey ProductVersion \"${PROJECT_VERSION}\"
VIAddVersionKey FileVersion \"${PROJECT_VERSION}\"
VIAddVersionKey CompanyName \"${CPACK_PACKAGE_VENDOR}\"
VIAddVersionKey FileDescription \"Radixo ${PROJECT_VERSION} Setup\"
VIAddVersionKey LegalCopyright \"© ${CPACK_PACKAGE_VENDOR}\"
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
FunctionEnd")

# A Radixo started from the folder is closed before the files are
# written. The entry in Add/Remove Programs gets, besides what CPack
# writes, the folder, the command for a silent removal and the size of the
# installed files in KiB.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "StrCpy $R0 \"$INSTDIR\\\"
  Call RadixoFreeInstalledPrograms")
set(radixo_uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "WriteRegStr SHCTX \"${radixo_uninstall_key}\" InstallLocation \"$INSTDIR\"
  WriteRegStr SHCTX \"${radixo_uninstall_key}\" QuietUninstallString \"$\\\"$INSTDIR\\Uninstall.exe$\\\" /S\"
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  WriteRegDWORD SHCTX \"${radixo_uninstall_key}\" EstimatedSize $0")

# What scripts/package-windows needs to know of the packages, as shell
# assignments.
file(WRITE ${windows_doc_dir}/packages.env
    "version='${PROJECT_VERSION}'\n"
    "publisher='${CPACK_PACKAGE_VENDOR}'\n"
    "zip='${RADIXO_PACKAGE_FILE_NAME}.zip'\n"
    "installer='${RADIXO_INSTALLER_NAME}.exe'\n")
