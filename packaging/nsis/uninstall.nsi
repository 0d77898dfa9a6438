; Radixo's uninstaller proper, Uninstall.dat in the installation folder,
; built by setup.nsi: Uninstall.exe beside it runs a copy of it in the
; temporary folder, with the installation folder (/D=), and exits with its
; exit status, however Uninstall.exe is started: 0 once everything is
; removed, 1 cancelled, 2 failed: with everything kept, or, where what was
; moved aside cannot be deleted after all, with that left in its folder.
; 1. The first page says what is removed from where; choosing Uninstall
;    there is the confirmation, and a running Radixo is closed only once
;    the user agrees to that too.
; 2. The removal (section Remove), whole or not at all: every file of
;    the installation is moved aside (the waiting Uninstall.exe out of the
;    folder, beside this program, since a running program can be moved but
;    not deleted); a file that cannot be moved, because it is in use, puts
;    back what was moved and stops. Then the Start menu entry and the keys
;    go, and what was moved aside is deleted.
; Run silently (/S) it asks nothing.
;
; Defined by setup.nsi: RADIXO_VERSION, RADIXO_PUBLISHER, RADIXO_ICON,
; RADIXO_NSIS, RADIXO_FILES and RADIXO_OUTFILE.

!include "${RADIXO_NSIS}/radixo.nsh"

Name "Radixo"
Caption "Radixo ${RADIXO_VERSION} Uninstall"
OutFile "${RADIXO_OUTFILE}"
InstallButtonText "Uninstall"
VIAddVersionKey /LANG=0 FileDescription "Radixo ${RADIXO_VERSION} Uninstall"

; The folder moved aside into, in the installation folder, and where
; Uninstall.exe goes (which deletes itself from there).
Var MovedDir
Var MovedLauncher
; 1 when the registry's entry is this installation's.
Var OwnKey
Var Done

!define MUI_ABORTWARNING_TEXT "Are you sure you want to quit Radixo Uninstall?"
!define MUI_WELCOMEPAGE_TITLE "Remove Radixo"
!define MUI_WELCOMEPAGE_TEXT "Radixo ${RADIXO_VERSION} will be removed from $INSTDIR, the Start menu and Settings > Apps.$\r$\n$\r$\nNothing is changed before you choose Uninstall; Cancel leaves Radixo as it is."
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ConfirmUninstall
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Removing Radixo"
!define MUI_PAGE_HEADER_SUBTEXT "Please wait while Radixo is removed."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Radixo removed"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Radixo has been removed from this computer."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Radixo not removed"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Radixo was left as it was."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro RadixoInit
  ${If} $INSTDIR == ""
    MessageBox MB_OK|MB_ICONSTOP "Start Uninstall.exe in Radixo's folder to remove Radixo." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  StrCpy $MovedDir "$INSTDIR\.radixo-removed"
  StrCpy $MovedLauncher "$EXEDIR\Launcher.exe"
  ; The entry under Settings > Apps and the folder's key go only with the
  ; installation they name.
  ReadRegStr $0 HKLM "${RADIXO_UNINSTALL_KEY}" InstallLocation
  StrCpy $OwnKey 0
  ${If} $0 == $INSTDIR
    StrCpy $OwnKey 1
  ${EndIf}
  StrCpy $Done 0
FunctionEnd

Function ConfirmUninstall
  StrCpy $R0 "$INSTDIR\"
  !insertmacro RadixoAskToClose "Radixo is running. It will be closed to be removed.$\n$\nChoose OK to close it and uninstall."
FunctionEnd

; Each takes the name of an installed file in $R9.
!macro MoveAsideFile NAME
  StrCpy $R9 "${NAME}"
  ${If} ${FileExists} "$INSTDIR\$R9"
    ClearErrors
    ${If} $R9 == "${RADIXO_UNINSTALLER}"
      Rename "$INSTDIR\$R9" $MovedLauncher
    ${Else}
      Delete "$MovedDir\$R9"
      Rename "$INSTDIR\$R9" "$MovedDir\$R9"
    ${EndIf}
    ${If} ${Errors}
      StrCpy $R2 "Radixo cannot be removed while a program uses $INSTDIR\$R9.$\n$\nClose that program, then run the uninstaller again."
      Goto failed
    ${EndIf}
  ${EndIf}
!macroend
!macro PutBackFile NAME
  StrCpy $R9 "${NAME}"
  ${If} ${FileExists} "$MovedDir\$R9"
    Rename "$MovedDir\$R9" "$INSTDIR\$R9"
  ${EndIf}
!macroend
!macro DeleteFile NAME
  Delete "$MovedDir\${NAME}"
!macroend

Section Remove
  StrCpy $R0 "$INSTDIR\"
  StrCpy $R1 "removed"
  Call RadixoClosePrograms
  StrCmp $R2 "" 0 failed

  StrCpy $Done 1
  CreateDirectory $MovedDir
  SetFileAttributes $MovedDir HIDDEN
  !insertmacro RadixoInstalledFiles MoveAsideFile

  ; From here on nothing is put back.
  StrCpy $Done 2
  Delete "${RADIXO_SHORTCUT}"
  RMDir "${RADIXO_SHORTCUT_FOLDER}"
  ${If} $OwnKey = 1
    DeleteRegKey HKLM "${RADIXO_UNINSTALL_KEY}"
    DeleteRegKey HKLM "${RADIXO_FOLDER_KEY}"
    DeleteRegKey /ifempty HKLM "Software\${RADIXO_PUBLISHER}"
  ${EndIf}
  ClearErrors
  !insertmacro RadixoInstalledFiles DeleteFile
  RMDir $MovedDir
  ${If} ${Errors}
    StrCpy $R2 "Radixo could not be removed completely: $MovedDir is left."
    DetailPrint $R2
    MessageBox MB_OK|MB_ICONSTOP $R2 /SD IDOK
    SetErrorLevel 2
  ${EndIf}
  ; Another's file in the folder keeps it.
  RMDir $INSTDIR
  Return

failed:
  DetailPrint $R2
  MessageBox MB_OK|MB_ICONSTOP $R2 /SD IDOK
  Abort
SectionEnd

; Whatever stopped the removal before its end: what was moved aside goes
; back, and the exit status says so.
Function .onInstFailed
  ${If} $Done = 1
    !insertmacro RadixoInstalledFiles PutBackFile
    ${If} ${FileExists} $MovedLauncher
      Rename $MovedLauncher "$INSTDIR\${RADIXO_UNINSTALLER}"
    ${EndIf}
    RMDir $MovedDir
  ${EndIf}
  SetErrorLevel 2
FunctionEnd
