; What the installer (setup.nsi) and the uninstaller (uninstall.nsi) share:
; where Radixo's files and keys are, the look of their pages, and finding
; and closing a running Radixo. Both are NSIS installers of their own: the
; uninstaller too, which Uninstall.exe (uninstall_launcher.cpp) runs and
; waits for, so that its exit status is the outcome. (NSIS's own
; uninstallers hand over to a copy in the temporary folder and exit at
; once, with status 0.)
;
; Defined by the includer: RADIXO_VERSION, RADIXO_PUBLISHER, RADIXO_ICON,
; RADIXO_NSIS (this folder) and RADIXO_FILES (installed-files.nsh, which
; names the installed files in their fixed order: RadixoInstalledFiles).

Unicode true
RequestExecutionLevel admin
ManifestDPIAware true
; The packed files carry no time of their own (a checkout's or a build's):
; the same sources give the same bytes.
SetDateSave off
SetCompressor /SOLID lzma
BrandingText "Radixo ${RADIXO_VERSION}"

!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
!include WordFunc.nsh
!include FileFunc.nsh
!include WinMessages.nsh
!include "${RADIXO_FILES}"

; The program the uninstall strings start, and the uninstaller proper
; beside it.
!define RADIXO_UNINSTALLER Uninstall.exe
!define RADIXO_UNINSTALLER_PROPER Uninstall.dat
!define RADIXO_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Radixo"
; Holds the installation folder as its default value.
!define RADIXO_FOLDER_KEY "Software\${RADIXO_PUBLISHER}\Radixo"
; The Start menu entry.
!define RADIXO_SHORTCUT_FOLDER "$SMPROGRAMS\Radixo"
!define RADIXO_SHORTCUT "${RADIXO_SHORTCUT_FOLDER}\Radixo.lnk"

; The pages: Radixo's pictures (make-pictures.sh), drawn at twice the size
; they take at 96 dots per inch and fitted to the page.
!define MUI_ICON "${RADIXO_ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${RADIXO_NSIS}/wizard.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${RADIXO_NSIS}/header.bmp"
!define MUI_ABORTWARNING
!include MUI2.nsh

VIProductVersion ${RADIXO_VERSION}
VIFileVersion ${RADIXO_VERSION}
VIAddVersionKey /LANG=0 ProductName "Radixo"
VIAddVersionKey /LANG=0 ProductVersion "${RADIXO_VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${RADIXO_VERSION}"
VIAddVersionKey /LANG=0 CompanyName "${RADIXO_PUBLISHER}"
VIAddVersionKey /LANG=0 LegalCopyright "© ${RADIXO_PUBLISHER}"

; Every registry access goes to the 64-bit view, where a 64-bit program's
; keys belong (NSIS's programs are 32-bit ones), and the Start menu is the
; one of all users.
!macro RadixoInit
  SetRegView 64
  SetShellVarContext all
!macroend

; A closing program gets 10 seconds: 50 rounds of 200 ms.
!define RADIXO_CLOSE_ROUNDS 50

; $R0: a folder, ending in a backslash; $R1: "close" to ask each window
; to close, anything else to count only. Returns in $R2 the number of
; visible top-level windows of other processes whose program file lies in
; that folder.
Function RadixoProgramWindows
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

; $R0: a folder, ending in a backslash. Returns in $R2 whether a program
; started from there shows a window: 1 or 0.
Function RadixoIsRunning
  Push $R1
  StrCpy $R1 "count"
  Call RadixoProgramWindows
  ${If} $R2 > 0
    StrCpy $R2 1
  ${EndIf}
  Pop $R1
FunctionEnd

; $R0: a folder, ending in a backslash. Returns in $R2 the name of the
; first program file (.exe, .dll) in it that cannot be opened for writing,
; because a running program uses it, or "" when all are free. The program
; that asks and Uninstall.exe, which may be waiting for it, are left out.
Function RadixoBusyProgramFile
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
    ${If} "$R0$R4" != "$EXEPATH"
    ${AndIf} $R4 != "${RADIXO_UNINSTALLER}"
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

; $R0: a folder, ending in a backslash; $R1: what is to be done, for the
; messages ("installed", "removed"). Closes the programs started from
; there (Radixo keeps no unsaved data, so closing it loses nothing) and
; waits until their files are free; where one stays in use, a box offers
; to try again (silently: no). Returns in $R2 "" when all is free, or the
; message of the failure.
Function RadixoClosePrograms
  Push $R3
  Push $R4
  StrCpy $R4 $R1
retry:
  StrCpy $R3 0
  ${Do}
    ; A window that closes may uncover another one (an open box first,
    ; then the main window), so each round asks again; a program whose
    ; windows are gone may still be ending.
    StrCpy $R1 "close"
    Call RadixoProgramWindows
    ${If} $R2 = 0
      Call RadixoBusyProgramFile
      ${If} $R2 == ""
        Goto done
      ${EndIf}
    ${EndIf}
    IntOp $R3 $R3 + 1
    ${If} $R3 >= ${RADIXO_CLOSE_ROUNDS}
      ${Break}
    ${EndIf}
    Sleep 200
  ${Loop}
  Call RadixoIsRunning
  ${If} $R2 = 1
    StrCpy $R2 "Radixo did not close, so it cannot be $R4.$\n$\nClose it, then choose Retry."
  ${Else}
    Call RadixoBusyProgramFile
    StrCpy $R2 "Radixo cannot be $R4 while a program uses $R0$R2.$\n$\nClose that program, then choose Retry."
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONSTOP "$R2" /SD IDCANCEL IDRETRY retry
done:
  StrCpy $R1 $R4
  Pop $R4
  Pop $R3
FunctionEnd

; Asks, on leaving the page that starts the work, before a running Radixo
; is closed; the page stays when the user says no. $R0: the folder, with
; a backslash; QUESTION: what is said.
!macro RadixoAskToClose QUESTION
  Call RadixoIsRunning
  ${If} $R2 = 1
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "${QUESTION}" /SD IDOK IDOK +2
    Abort
  ${EndIf}
!macroend
