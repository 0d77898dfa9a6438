; Radixo's own steps of its installer and uninstaller, included by
; NSIS.template.in (CPack's template, which calls them):
; - the installer refuses a Windows older than 10, or one of 32 bits;
; - an older installer run over a newer installation says so first;
; - before files are replaced or removed, the programs started from the
;   installation folder are asked to close (Radixo keeps no unsaved data,
;   so closing it loses nothing), and a program file still in use stops
;   the installer or uninstaller with a message (silently: with exit
;   status 2) instead of leaving the old program or a stray file behind.

!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
!include WordFunc.nsh
!include FileFunc.nsh
!include WinMessages.nsh

; Every registry access, the installer's and the uninstaller's, goes to the
; 64-bit view, where a 64-bit program's keys belong (the installer itself is
; a 32-bit program); .onInit and un.onInit set it first.

; A closing program gets 10 seconds: 50 rounds of 200 ms.
!define RADIXO_CLOSE_ROUNDS 50

!macro RadixoRefuseOldWindows
  ${IfNot} ${RunningX64}
  ${OrIfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "Radixo needs 64-bit Windows 10 or later." /SD IDOK
    SetErrorLevel 3
    Quit
  ${EndIf}
!macroend

; <installed version>: asks before an older version replaces a newer one;
; silently it goes on. Jumps to <label> when the user agrees.
!macro RadixoConfirmDowngrade INSTALLED LABEL
  ${VersionCompare} "${VERSION}" "${INSTALLED}" $R9
  ${If} $R9 == 2
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION \
      "Radixo ${INSTALLED} is installed, which is newer than this version, ${VERSION}.$\n$\nChoose OK to replace it with the older version." \
      /SD IDOK IDOK ${LABEL}
    SetErrorLevel 1
    Quit
  ${EndIf}
!macroend

; Installers before 1.4.1.0's own kept their keys in the 32-bit view.
; <uninstall string> <version>: where the 64-bit view has no installation,
; they are read from there.
!macro RadixoFindInstallationIn32BitView UNINSTALL INSTALLED
  ${If} ${UNINSTALL} == ""
    SetRegView 32
    ReadRegStr ${UNINSTALL} HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\${RADIXO_REGISTRY_KEY}" "UninstallString"
    ReadRegStr ${INSTALLED} HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\${RADIXO_REGISTRY_KEY}" "DisplayVersion"
    SetRegView 64
  ${EndIf}
!macroend

; Once the old installation is removed, its keys in the 32-bit view go too,
; whichever uninstaller removed it: no entry under Add/Remove Programs is
; left pointing at a program that is gone.
!macro RadixoForget32BitView
  SetRegView 32
  DeleteRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\${RADIXO_REGISTRY_KEY}"
  DeleteRegKey HKLM "Software\${RADIXO_VENDOR}\${RADIXO_REGISTRY_KEY}"
  DeleteRegKey /ifempty HKLM "Software\${RADIXO_VENDOR}"
  SetRegView 64
!macroend

!macro RadixoFunctions UN
; $R0: a folder, ending in a backslash; $R1: "close" to ask each window
; to close, anything else to count only. Returns in $R2 the number of
; visible top-level windows of other processes whose program file lies in
; that folder.
Function ${UN}RadixoProgramWindows
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  Push $R8
  StrCpy $R2 0
  StrCpy $R3 0
  System::Call 'kernel32::GetCurrentProcessId() i .R8'
  ${Do}
    FindWindow $R3 "" "" 0 $R3
    ${If} $R3 = 0
      ${Break}
    ${EndIf}
    System::Call 'user32::IsWindowVisible(p R3) i .R4'
    ${If} $R4 = 0
      ${Continue}
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p R3, *i .R4)'
    ${If} $R4 = $R8
      ${Continue}
    ${EndIf}
    ; PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i R4) p .R5'
    ${If} $R5 = 0
      ${Continue}
    ${EndIf}
    StrCpy $R6 ""
    System::Call 'kernel32::QueryFullProcessImageName(p R5, i 0, t .R6, *i ${NSIS_MAX_STRLEN})'
    System::Call 'kernel32::CloseHandle(p R5)'
    StrLen $R7 $R0
    StrCpy $R6 $R6 $R7
    ; StrCmp compares without regard to case, as Windows' paths do.
    ${If} $R6 == $R0
      IntOp $R2 $R2 + 1
      ${If} $R1 == "close"
        SendMessage $R3 ${WM_CLOSE} 0 0 /TIMEOUT=1000
      ${EndIf}
    ${EndIf}
  ${Loop}
  Pop $R8
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
FunctionEnd

; $R0: a folder, ending in a backslash. Returns in $R2 the name of the
; first program file (.exe, .dll) in it that cannot be opened for writing,
; because a running program uses it, or "" when all are free. The
; uninstaller is left out: the one that removes the old version runs from
; there.
Function ${UN}RadixoBusyProgramFile
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R2 ""
  ClearErrors
  FindFirst $R3 $R4 "$R0*"
  ${Do}
    ${If} ${Errors}
    ${OrIf} $R4 == ""
      ${Break}
    ${EndIf}
    StrCpy $R5 $R4 "" -4
    ${If} $R4 != "${RADIXO_UNINSTALLER}"
    ${AndIf} $R5 == ".exe"
    ${OrIf} $R5 == ".dll"
      ClearErrors
      FileOpen $R5 "$R0$R4" a
      ${If} ${Errors}
        StrCpy $R2 $R4
        ${Break}
      ${EndIf}
      FileClose $R5
    ${EndIf}
    ClearErrors
    FindNext $R3 $R4
  ${Loop}
  FindClose $R3
  ClearErrors
  Pop $R5
  Pop $R4
  Pop $R3
FunctionEnd

; $R0: the installation folder, ending in a backslash. Closes the programs
; started from there, asking first unless silent, and waits until their
; files are free. Quits when the user says no or a file stays in use.
Function ${UN}RadixoFreeInstalledPrograms
  Push $R1
  Push $R2
  Push $R3
  !if "${UN}" == "un."
    !define /ReDef RADIXO_DOING "removed"
  !else
    !define /ReDef RADIXO_DOING "installed"
  !endif
  StrCpy $R1 "count"
  Call ${UN}RadixoProgramWindows
  ${If} $R2 > 0
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION \
      "Radixo is running. It must be closed before it can be ${RADIXO_DOING}.$\n$\nChoose OK to close it and go on." \
      /SD IDOK IDOK close
    SetErrorLevel 1
    Quit
  ${EndIf}
close:
  StrCpy $R3 0
  ${Do}
    ; A window that closes may uncover another one (an open box first,
    ; then the main window), so each round asks again; a program whose
    ; windows are gone may still be ending.
    StrCpy $R1 "close"
    Call ${UN}RadixoProgramWindows
    ${If} $R2 = 0
      Call ${UN}RadixoBusyProgramFile
      ${If} $R2 == ""
        Goto free
      ${EndIf}
    ${EndIf}
    IntOp $R3 $R3 + 1
    ${If} $R3 >= ${RADIXO_CLOSE_ROUNDS}
      ${Break}
    ${EndIf}
    Sleep 200
  ${Loop}
  StrCpy $R1 "count"
  Call ${UN}RadixoProgramWindows
  ${If} $R2 > 0
    MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
      "Radixo did not close, so it cannot be ${RADIXO_DOING}.$\n$\nClose it, then choose Retry." \
      /SD IDCANCEL IDRETRY close
  ${Else}
    Call ${UN}RadixoBusyProgramFile
    StrCmp $R2 "" free
    MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
      "Radixo cannot be ${RADIXO_DOING} while a program uses $R0$R2.$\n$\nClose that program, then choose Retry." \
      /SD IDCANCEL IDRETRY close
  ${EndIf}
  SetErrorLevel 2
  Quit
free:
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd
!macroend

!insertmacro RadixoFunctions ""
!insertmacro RadixoFunctions "un."
