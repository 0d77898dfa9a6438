// Uninstall.exe in Radixo's installation folder, the program that the
// uninstall strings in the registry start: runs the uninstaller proper,
// Uninstall.dat beside it (an NSIS program, uninstall.nsi), from a copy in
// a folder of its own in the temporary folder, waits for it and exits with
// its exit status, so that the caller learns the outcome of the removal.
//
// A program that NSIS makes keeps its own file open as long as it runs,
// which would keep that file and so the folder in place; this one holds
// no handle to its file, so the uninstaller moves it out of the folder
// (into the copy's folder, as Launcher.exe) and puts it back when the
// removal fails. Once moved, it is deleted when Windows starts next: a
// running program's file cannot be deleted.
//
//   Uninstall.exe [/S]     /S: silently, as the uninstaller takes it
//
// Exit status: the uninstaller's (0 removed, 1 cancelled, 2 failed, with
// nothing removed or with files left that could not be deleted), or 2 when
// it cannot be started.
#include <windows.h>
#include <shellapi.h>

namespace {

constexpr const wchar_t kTitle[] = L"Radixo Uninstall";

// A path of at most MAX_PATH characters; false when it would be longer.
bool Join(wchar_t (&path)[MAX_PATH], const wchar_t *folder, const wchar_t *name)
{
    if (lstrlenW(folder) + 1 + lstrlenW(name) >= MAX_PATH)
        return false;
    lstrcpyW(path, folder);
    lstrcatW(path, L"\\");
    lstrcatW(path, name);
    return true;
}

int Fail(bool silent, const wchar_t *text)
{
    if (!silent)
        MessageBoxW(nullptr, text, kTitle, MB_OK | MB_ICONSTOP);
    return 2;
}

} // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*line*/, int /*show*/)
{
    bool silent = false;
    int argc = 0;
    if (wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc)) {
        for (int i = 1; i < argc; ++i)
            silent = silent || lstrcmpW(argv[i], L"/S") == 0;
        LocalFree(argv);
    }

    wchar_t folder[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return Fail(silent, L"Radixo's uninstaller cannot find its own folder.");
    *wcsrchr(folder, L'\\') = L'\0';
    wchar_t uninstaller[MAX_PATH];
    if (!Join(uninstaller, folder, L"Uninstall.dat") || GetFileAttributesW(uninstaller) == INVALID_FILE_ATTRIBUTES)
        return Fail(silent, L"Radixo cannot be removed: Uninstall.dat is missing beside Uninstall.exe.");

    // A new folder of its own: GetTempFileName makes a file of a name not
    // yet taken, which makes way for the folder.
    wchar_t temp[MAX_PATH];
    wchar_t work[MAX_PATH];
    wchar_t copy[MAX_PATH];
    if (GetTempPathW(MAX_PATH, temp) == 0 || GetTempFileNameW(temp, L"rdx", 0, work) == 0 || !DeleteFileW(work) ||
        !CreateDirectoryW(work, nullptr))
        return Fail(silent, L"Radixo cannot be removed: the temporary folder cannot be written.");
    if (!Join(copy, work, L"Uninstall.exe") || !CopyFileW(uninstaller, copy, TRUE)) {
        RemoveDirectoryW(work);
        return Fail(silent, L"Radixo cannot be removed: the temporary folder cannot be written.");
    }

    // The installation folder goes last and unquoted (/D=), as NSIS reads it.
    wchar_t command[3 * MAX_PATH + 16];
    lstrcpyW(command, L"\"");
    lstrcatW(command, copy);
    lstrcatW(command, silent ? L"\" /S /D=" : L"\" /D=");
    lstrcatW(command, folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    DWORD status = 2;
    if (CreateProcessW(copy, command, nullptr, nullptr, FALSE, 0, nullptr, work, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        Fail(silent, L"Radixo cannot be removed: its uninstaller does not start.");
    }
    DeleteFileW(copy);

    wchar_t moved[MAX_PATH];
    if (Join(moved, work, L"Launcher.exe") && GetFileAttributesW(moved) != INVALID_FILE_ATTRIBUTES) {
        MoveFileExW(moved, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExW(work, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        RemoveDirectoryW(work);
    }
    return static_cast<int>(status);
}
