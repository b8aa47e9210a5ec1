; Orvelle's per-user installer: no administrator rights, everything under the current user.
; Built by the win build (see CMakeLists.txt), which passes:
;   VERSION  the project's version (1.0.11)
;   ICON     the program's icon
;   SIDE     the picture beside the last page (164 x 314 BMP)
;   LISTS    the folder holding install-files.nsh and uninstall-files.nsh (installer/file-lists.sh)
;   OUTFILE  the Setup.exe to write

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Orvelle"
!define PUBLISHER "Orvelle"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "planetWidget"
; The widget's window as the program creates it: its drawing library's window class and the caption
; the start-up gives it.
!define WIDGET_CLASS "OrvelleCanvasForm"
!define WIDGET_TITLE "planet Widget"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The per-user programs folder Windows itself uses for such installs (FOLDERID_UserProgramFiles).
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\planet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start the widget now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_COMPONENTSPAGE_TEXT_TOP "Your preferences (settings.ini) are kept unless you tick the box below."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var endedRunningCopy

; Ends every running copy of the widget: first a close request to its window, which ends the
; program the way "Close Widget" does (its position is saved); a copy still there after a few
; seconds is ended outright, so its files can be replaced or removed. Sets $endedRunningCopy to 1
; when there was one.
!macro DEFINE_END_RUNNING_COPIES prefix
Function ${prefix}endRunningCopies
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $endedRunningCopy 0
  StrCpy $4 0
  ${Do}
    ; The program has two windows of that class and caption (the widget and the about panel); the
    ; visible one is the widget, which is the one whose close request saves the position.
    StrCpy $0 0
    StrCpy $1 0
    ${Do}
      FindWindow $1 "${WIDGET_CLASS}" "${WIDGET_TITLE}" 0 $1
      ${If} $1 = 0
        ${Break}
      ${EndIf}
      ${If} $0 = 0
        StrCpy $0 $1
      ${EndIf}
      System::Call "user32::IsWindowVisible(p r1) i .r2"
      ${If} $2 <> 0
        StrCpy $0 $1
        ${Break}
      ${EndIf}
    ${Loop}
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    StrCpy $endedRunningCopy 1
    DetailPrint "Closing the running widget"
    System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1) i"
    ; SYNCHRONIZE | PROCESS_TERMINATE
    System::Call "kernel32::OpenProcess(i 0x00100001, i 0, i r1) p .r3"
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ${If} $3 <> 0
      System::Call "kernel32::WaitForSingleObject(p r3, i 5000) i .r2"
      ${If} $2 <> 0
        DetailPrint "The widget did not close: ending it"
        System::Call "kernel32::TerminateProcess(p r3, i 1) i"
        System::Call "kernel32::WaitForSingleObject(p r3, i 5000) i"
      ${EndIf}
      System::Call "kernel32::CloseHandle(p r3) i"
    ${Else}
      Sleep 1000
    ${EndIf}
    ; A window that outlives all this belongs to a process that cannot be ended: give up after a few
    ; rounds rather than loop for ever.
    IntOp $4 $4 + 1
  ${LoopUntil} $4 >= 5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DEFINE_END_RUNNING_COPIES ""
!insertmacro DEFINE_END_RUNNING_COPIES "un."

Section "${PRODUCT}" secProgram
  SectionIn RO
  Call endRunningCopies
  !include "${LISTS}/install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\planet.exe" "" "$INSTDIR\planet.exe" 0 \
    SW_SHOWNORMAL "" "${PRODUCT} desktop planet widget"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\planet.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; A silent install has no finish page to ask on: it starts the widget again only when it ended one,
; so an update in place leaves the user with the widget they had.
Function .onInstSuccess
  ${If} ${Silent}
  ${AndIf} $endedRunningCopy = 1
    Exec '"$INSTDIR\planet.exe"'
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}" secUnProgram
  SectionIn RO
  Call un.endRunningCopies

  ; The start-with-Windows value is this copy's only when it names this copy (or was emptied by
  ; it); a portable copy elsewhere keeps its own.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $0 == ""
  ${OrIf} $0 == '"$INSTDIR\planet.exe"'
  ${OrIf} $0 == "$INSTDIR\planet.exe"
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}

  !include "${LISTS}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.also remove my settings" secUnSettings
  Delete "$APPDATA\${PRODUCT}\settings.ini"
  RMDir "$APPDATA\${PRODUCT}"
SectionEnd
