; Radixo's installer, read from top to bottom as it runs:
; 1. At its start (.onInit): a Windows older than 10, or of 32 bits, is
;    refused; an installation already there is found (its folder and
;    version), and a newer one is named before it is replaced. Nothing is
;    changed yet.
; 2. The pages: welcome (saying what is there and what will become of
;    it), licence, folder. Choosing Install on the folder page is the
;    user's one confirmation; a running Radixo is named there and closed
;    only once the user agrees. A cancel before it leaves all as it was.
; 3. The installation (section Install), one change that is either made
;    whole or not at all: the files of the installation there are moved
;    aside into a folder of their own, the new files written, the Start
;    menu entry and the keys in the registry made; only then is what was
;    moved aside deleted. A failure at any step puts back what was there
;    (RadixoRollBack), and the installer exits with a failing status.
; 4. The finish page offers to start Radixo.
; Run silently (/S) it asks nothing and goes on where it would ask; its
; exit status is the outcome: 0 installed, 1 cancelled, 2 failed, 3 the
; wrong Windows.
;
; Defined by NSIS.template.in: RADIXO_VERSION, RADIXO_PUBLISHER,
; RADIXO_ICON, RADIXO_LICENSE, RADIXO_NSIS, RADIXO_FILES, RADIXO_STAGED
; (the folder of the files to install), RADIXO_UNINSTALL_LAUNCHER (the
; build's Uninstall.exe), RADIXO_WORK (where the uninstaller is built) and
; RADIXO_OUTFILE.

!include "${RADIXO_NSIS}/radixo.nsh"

Name "Radixo"
Caption "Radixo ${RADIXO_VERSION} Setup"
OutFile "${RADIXO_OUTFILE}"
InstallDir "$PROGRAMFILES64\Radixo"
; A file that cannot be written stops the installation rather than
; being skipped.
AllowSkipFiles off
VIAddVersionKey /LANG=0 FileDescription "Radixo ${RADIXO_VERSION} Setup"

; The uninstaller proper is a program of its own, built here and installed
; with the other files, by makensis-reproducible as the installer is, so
; that its header too bears the build's time.
!system '"${RADIXO_NSIS}/../makensis-reproducible" -V2 "-DRADIXO_VERSION=${RADIXO_VERSION}" "-DRADIXO_PUBLISHER=${RADIXO_PUBLISHER}" \
  "-DRADIXO_ICON=${RADIXO_ICON}" "-DRADIXO_NSIS=${RADIXO_NSIS}" "-DRADIXO_FILES=${RADIXO_FILES}" \
  "-DRADIXO_OUTFILE=${RADIXO_WORK}/${RADIXO_UNINSTALLER_PROPER}" "${RADIXO_NSIS}/uninstall.nsi"' = 0

; The installation there: its folder (with a backslash at the end; "" for
; none) and version. The files of the installation are moved aside into
; $BackupDir (in the old folder, so that moving is renaming) until the new
; ones are in place.
Var OldDir
Var OldVersion
; 1 where its keys are in the 32-bit view.
Var OldIn32BitView
Var BackupDir
Var WelcomeText
; Where the installation has got to, for RadixoRollBack: 0 nothing
; changed, 1 files moved aside, 2 the new files being written, 3 the Start
; menu entry and keys being written, 4 done.
Var Done

!define MUI_WELCOMEPAGE_TEXT "$WelcomeText"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${RADIXO_LICENSE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Setup will install Radixo in this folder. To install it in another one, choose Browse."
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ConfirmInstall
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Radixo"
!define MUI_FINISHPAGE_RUN_FUNCTION StartRadixo
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro RadixoInit
  ${IfNot} ${RunningX64}
  ${OrIfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "Radixo needs 64-bit Windows 10 or later." /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}

  ; The installation's folder, as its key names it: installers before
  ; 1.4.1.0's own kept the key in the 32-bit view, and named the folder
  ; only through the uninstaller's path.
  ReadRegStr $OldVersion HKLM "${RADIXO_UNINSTALL_KEY}" DisplayVersion
  ReadRegStr $OldDir HKLM "${RADIXO_UNINSTALL_KEY}" InstallLocation
  ReadRegStr $0 HKLM "${RADIXO_UNINSTALL_KEY}" UninstallString
  StrCpy $OldIn32BitView 0
  ${If} $0 == ""
    StrCpy $OldIn32BitView 1
    SetRegView 32
    ReadRegStr $OldVersion HKLM "${RADIXO_UNINSTALL_KEY}" DisplayVersion
    ReadRegStr $0 HKLM "${RADIXO_UNINSTALL_KEY}" UninstallString
    SetRegView 64
  ${EndIf}
  ${If} $OldDir == ""
  ${AndIf} $0 != ""
    ${WordReplace} $0 '"' "" "+" $0
    ${GetParent} $0 $OldDir
  ${EndIf}
  ${If} $OldDir != ""
    StrCpy $OldDir "$OldDir\"
    StrCpy $BackupDir "$OldDir.radixo-replaced"
    ; Where no folder was given with /D=, the installation stays where it is.
    ${If} $INSTDIR == "$PROGRAMFILES64\Radixo"
      StrCpy $INSTDIR $OldDir -1
    ${EndIf}
  ${EndIf}

  StrCpy $WelcomeText "Setup will install Radixo ${RADIXO_VERSION} on this computer."
  ${If} $OldDir != ""
    StrCpy $2 $OldDir -1
    ${VersionCompare} "${RADIXO_VERSION}" "$OldVersion" $1
    ${If} $1 == 2
      MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
        "Radixo $OldVersion is installed, which is newer than this version, ${RADIXO_VERSION}.$\n$\nChoose OK to replace it with the older version." \
        /SD IDOK IDOK downgrade
      SetErrorLevel 1
      Quit
    downgrade:
      StrCpy $WelcomeText "Radixo $OldVersion is installed in $2, which is newer than this version. Setup will replace it with Radixo ${RADIXO_VERSION}."
    ${ElseIf} $1 == 0
      StrCpy $WelcomeText "Radixo ${RADIXO_VERSION} is already installed in $2. Setup will install it once more, in place of the files there."
    ${Else}
      StrCpy $WelcomeText "Radixo $OldVersion is installed in $2. Setup will replace it with Radixo ${RADIXO_VERSION}."
    ${EndIf}
  ${EndIf}
  StrCpy $WelcomeText "$WelcomeText$\r$\n$\r$\nNothing is changed before you choose Install on the last page; until then Cancel leaves this computer as it is.$\r$\n$\r$\nClick Next to continue."
  StrCpy $Done 0
FunctionEnd

; Install chosen: a running Radixo, from the old folder or the chosen
; one, is closed only when the user agrees; otherwise the page stays.
Function ConfirmInstall
  ${If} $OldDir != ""
    StrCpy $R0 $OldDir
    !insertmacro RadixoAskToClose "Radixo is running. Setup will close it to replace it.$\n$\nChoose OK to close it and install."
  ${EndIf}
  ${If} "$INSTDIR\" != $OldDir
    StrCpy $R0 "$INSTDIR\"
    !insertmacro RadixoAskToClose "Radixo is running from $INSTDIR. Setup will close it to install Radixo there.$\n$\nChoose OK to close it and install."
  ${EndIf}
FunctionEnd

; Started the way the desktop starts programs, so that Radixo does not run
; with the installer's administrator rights.
Function StartRadixo
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\radixo.exe"'
FunctionEnd

; --- Moving aside, writing, and putting back --------------------------------
; Each takes the name of an installed file in $R9.

; Moves the old installation's file (or a file of that name in the chosen
; folder) into $BackupDir. Sets the error flag when it cannot.
Function MoveAside
  ${If} $OldDir != ""
  ${AndIf} ${FileExists} "$OldDir$R9"
    Delete "$BackupDir\$R9"
    ClearErrors
    Rename "$OldDir$R9" "$BackupDir\$R9"
  ${EndIf}
  ${If} "$INSTDIR\" != $OldDir
  ${AndIf} ${FileExists} "$INSTDIR\$R9"
    ; No installation's: in the way of the new file only, and kept until
    ; the installation is complete.
    Delete "$INSTDIR\$R9.old"
    ClearErrors
    Rename "$INSTDIR\$R9" "$INSTDIR\$R9.old"
  ${EndIf}
FunctionEnd

; Puts back what MoveAside moved, in place of the new file where that has
; been written.
Function PutBack
  ${If} $Done >= 2
    Delete "$INSTDIR\$R9"
  ${EndIf}
  ${If} $OldDir != ""
  ${AndIf} ${FileExists} "$BackupDir\$R9"
    Rename "$BackupDir\$R9" "$OldDir$R9"
  ${EndIf}
  ${If} "$INSTDIR\" != $OldDir
  ${AndIf} ${FileExists} "$INSTDIR\$R9.old"
    Rename "$INSTDIR\$R9.old" "$INSTDIR\$R9"
  ${EndIf}
FunctionEnd

; Once the new installation is complete, what was moved aside goes.
Function DeleteMovedAside
  ${If} $OldDir != ""
    Delete "$BackupDir\$R9"
  ${EndIf}
  ${If} "$INSTDIR\" != $OldDir
    Delete "$INSTDIR\$R9.old"
  ${EndIf}
FunctionEnd

!macro MoveAsideFile NAME
  StrCpy $R9 "${NAME}"
  Call MoveAside
  ${If} ${Errors}
    StrCpy $R2 "Radixo cannot be installed: $OldDir${NAME} could not be replaced."
    Goto failed
  ${EndIf}
!macroend
!macro PutBackFile NAME
  StrCpy $R9 "${NAME}"
  Call PutBack
!macroend
!macro DeleteMovedAsideFile NAME
  StrCpy $R9 "${NAME}"
  Call DeleteMovedAside
!macroend
; Packs the file; the uninstaller is the one built above.
!macro WriteFile NAME
  !if "${NAME}" == "${RADIXO_UNINSTALLER_PROPER}"
    File "${RADIXO_WORK}/${NAME}"
  !else if "${NAME}" == "${RADIXO_UNINSTALLER}"
    File "${RADIXO_UNINSTALL_LAUNCHER}"
  !else
    File "${RADIXO_STAGED}/${NAME}"
  !endif
!macroend

; --- The installation ---------------------------------------------------

Section Install
  StrCpy $R1 "installed"
  ${If} $OldDir != ""
    StrCpy $R0 $OldDir
    Call RadixoClosePrograms
    StrCmp $R2 "" 0 failed
  ${EndIf}
  StrCpy $R0 "$INSTDIR\"
  Call RadixoClosePrograms
  StrCmp $R2 "" 0 failed

  StrCpy $Done 1
  ${If} $OldDir != ""
    CreateDirectory $BackupDir
    ; Hidden: a folder of the moment, not the user's.
    SetFileAttributes $BackupDir HIDDEN
  ${EndIf}
  ClearErrors
  !insertmacro RadixoInstalledFiles MoveAsideFile
  ; A file that cannot be written stops the installation here, with a box
  ; (silently without): .onInstFailed puts back what was there.
  StrCpy $Done 2
  SetOutPath $INSTDIR
  !insertmacro RadixoInstalledFiles WriteFile

  StrCpy $Done 3
  ClearErrors
  CreateDirectory "${RADIXO_SHORTCUT_FOLDER}"
  CreateShortcut "${RADIXO_SHORTCUT}" "$INSTDIR\radixo.exe"
  ; The entry in Settings > Apps (Add/Remove Programs), with what Windows
  ; reads from it, and the folder under the publisher's key.
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" DisplayName "Radixo"
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" DisplayVersion "${RADIXO_VERSION}"
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" Publisher "${RADIXO_PUBLISHER}"
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" DisplayIcon "$INSTDIR\radixo.exe"
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" UninstallString '"$INSTDIR\${RADIXO_UNINSTALLER}"'
  WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\${RADIXO_UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${RADIXO_UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${RADIXO_UNINSTALL_KEY}" NoRepair 1
  WriteRegStr HKLM "${RADIXO_FOLDER_KEY}" "" "$INSTDIR"
  ${If} ${Errors}
    StrCpy $R2 "Radixo cannot be installed: the Start menu entry or the keys in the registry could not be written."
    Goto failed
  ${EndIf}

  ; Done: from here on nothing is put back.
  StrCpy $Done 4
  !insertmacro RadixoInstalledFiles DeleteMovedAsideFile
  ${If} $OldDir != ""
    RMDir $BackupDir
    ${If} $OldDir != "$INSTDIR\"
      RMDir $OldDir
    ${EndIf}
  ${EndIf}
  ; What earlier installers wrote and this one does not: their uninstaller's
  ; Start menu entry, the values of options Radixo has not got, and their
  ; keys in the 32-bit view.
  Delete "${RADIXO_SHORTCUT_FOLDER}\Uninstall.lnk"
  DeleteRegValue HKLM "${RADIXO_UNINSTALL_KEY}" StartMenu
  DeleteRegValue HKLM "${RADIXO_UNINSTALL_KEY}" DoNotAddToPath
  DeleteRegValue HKLM "${RADIXO_UNINSTALL_KEY}" AddToPathAllUsers
  DeleteRegValue HKLM "${RADIXO_UNINSTALL_KEY}" AddToPathCurrentUser
  DeleteRegValue HKLM "${RADIXO_UNINSTALL_KEY}" InstallToDesktop
  SetRegView 32
  DeleteRegKey HKLM "${RADIXO_UNINSTALL_KEY}"
  DeleteRegKey HKLM "${RADIXO_FOLDER_KEY}"
  DeleteRegKey /ifempty HKLM "Software\${RADIXO_PUBLISHER}"
  SetRegView 64
  ; The files' size in KiB, as Settings > Apps shows it (the folder's own
  ; files, without any in folders below).
  ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
  WriteRegDWORD HKLM "${RADIXO_UNINSTALL_KEY}" EstimatedSize $0
  Return

failed:
  DetailPrint $R2
  MessageBox MB_OK|MB_ICONSTOP $R2 /SD IDOK
  Abort
SectionEnd

; Whatever stopped the installation (a failure above, a file that could
; not be written): what was there is put back, and the exit status says so.
Function .onInstFailed
  Call RadixoRollBack
  SetErrorLevel 2
FunctionEnd

Function RadixoRollBack
  ${If} $Done >= 3
    ; The old key's values are those the new one wrote over, but for the
    ; version and the folder; the Start menu entry points where it did.
    ${If} $OldDir != ""
    ${AndIf} $OldIn32BitView = 0
      WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" DisplayVersion "$OldVersion"
      StrCpy $0 $OldDir -1
      WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" InstallLocation "$0"
      WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" DisplayIcon "$0\radixo.exe"
      WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" UninstallString '"$0\${RADIXO_UNINSTALLER}"'
      WriteRegStr HKLM "${RADIXO_UNINSTALL_KEY}" QuietUninstallString '"$0\${RADIXO_UNINSTALLER}" /S'
      WriteRegStr HKLM "${RADIXO_FOLDER_KEY}" "" "$0"
      CreateShortcut "${RADIXO_SHORTCUT}" "$0\radixo.exe"
    ${Else}
      DeleteRegKey HKLM "${RADIXO_UNINSTALL_KEY}"
      DeleteRegKey HKLM "${RADIXO_FOLDER_KEY}"
      DeleteRegKey /ifempty HKLM "Software\${RADIXO_PUBLISHER}"
      ${If} $OldDir != ""
        StrCpy $0 $OldDir -1
        CreateShortcut "${RADIXO_SHORTCUT}" "$0\radixo.exe"
      ${Else}
        Delete "${RADIXO_SHORTCUT}"
        RMDir "${RADIXO_SHORTCUT_FOLDER}"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${If} $Done >= 1
    !insertmacro RadixoInstalledFiles PutBackFile
    ${If} $OldDir != ""
      RMDir $BackupDir
    ${EndIf}
    RMDir $INSTDIR
  ${EndIf}
FunctionEnd
