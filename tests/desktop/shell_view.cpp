// A program's windows as the Windows shell sees them, and what the shell does
// with them: for the checks that run a Windows program under Wine.
//
//   shell_view list <program.exe>
//       One line for each visible top-level window of every process of that
//       name (case as it comes), in the system's order, front first:
//         window=<handle> owner=<handle or 0> style=<GWL_STYLE> exstyle=<GWL_EXSTYLE>
//         size=<width>x<height> iconic=<0|1> title=<title, UTF-8>
//       handles and styles in hexadecimal with 0x, the size the window's
//       whole rectangle on the screen, frame included. Exit status 1 when no
//       process has that name. (Wine answers no other process's WM_GETICON,
//       so the windows' icons are not listed.)
//   shell_view switch <window>
//       As Alt+Tab or a taskbar button does from another program: makes a
//       window of its own the foreground window, then <window>, and waits
//       (five seconds at most) for the foreground to settle on a window
//       other than its own and <window>, as when <window> hands on the
//       activation. Then prints the foreground window, the active window of
//       its thread and the window there with the keyboard focus:
//         away=<handle> foreground=<handle> active=<handle> focus=<handle>
//       where away is the foreground window while its own was in front.
//   shell_view send <window> close|minimize|restore
//       Posts WM_CLOSE, or WM_SYSCOMMAND with SC_MINIMIZE or SC_RESTORE, as
//       the taskbar does.
//   shell_view state
//       The foreground window, the active window of its thread and the
//       window there with the keyboard focus, where the keys go:
//         foreground=<handle> active=<handle> focus=<handle>
//   shell_view clipboard
//       The clipboard's text, in UTF-8, and a line end.
//   shell_view wait <program.exe> <seconds>
//       Waits until no process of that name is left; exit status 1 if one
//       still runs after that many seconds.
// Exit status 2 on a usage error.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

unsigned long long Number(HWND window)
{
    return static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window));
}

HWND WindowOf(const wchar_t *text)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(text, nullptr, 0)));
}

std::set<DWORD> ProcessesNamed(const wchar_t *name)
{
    std::set<DWORD> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name) == 0)
            found.insert(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

struct Listing {
    std::set<DWORD> processes;
    std::vector<HWND> windows;
};

BOOL CALLBACK Collect(HWND window, LPARAM data)
{
    auto *listing = reinterpret_cast<Listing *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (listing->processes.count(process) != 0 && IsWindowVisible(window))
        listing->windows.push_back(window);
    return TRUE;
}

int List(const wchar_t *program)
{
    Listing listing;
    listing.processes = ProcessesNamed(program);
    if (listing.processes.empty()) {
        std::fprintf(stderr, "shell_view: no process %s\n", Utf8(program).c_str());
        return 1;
    }
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&listing));
    for (const HWND window : listing.windows) {
        std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
        RECT place{};
        GetWindowRect(window, &place);
        std::printf("window=0x%llx owner=0x%llx style=0x%08lx exstyle=0x%08lx size=%ldx%ld iconic=%d title=%s\n",
                    Number(window), Number(GetWindow(window, GW_OWNER)),
                    static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                    static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)), place.right - place.left,
                    place.bottom - place.top, IsIconic(window) ? 1 : 0, Utf8(title).c_str());
    }
    return 0;
}

// Handles the messages of this program's own window for a while.
void Pump(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    } while (GetTickCount64() < end);
}

// Pumps until settled() holds, five seconds at most.
template <typename Condition>
void PumpUntil(Condition settled)
{
    for (int i = 0; i < 250 && !settled(); ++i)
        Pump(20);
}

void PrintState(const char *before)
{
    const HWND front = GetForegroundWindow();
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &thread);
    std::printf("%sforeground=0x%llx active=0x%llx focus=0x%llx\n", before, Number(front), Number(thread.hwndActive),
                Number(thread.hwndFocus));
}

int State()
{
    PrintState("");
    return 0;
}

int Switch(HWND target)
{
    WNDCLASSW type{};
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"ShellViewWindow";
    RegisterClassW(&type);
    const HWND own = CreateWindowExW(0, type.lpszClassName, L"shell_view", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                     10, 200, 100, nullptr, nullptr, type.hInstance, nullptr);
    SetForegroundWindow(own);
    PumpUntil([own] { return GetForegroundWindow() == own; });
    const HWND away = GetForegroundWindow();

    SetForegroundWindow(target);
    PumpUntil([own, target] {
        const HWND front = GetForegroundWindow();
        return front != nullptr && front != own && front != target;
    });
    // Whatever is to follow has had its time.
    Pump(300);

    std::printf("away=0x%llx ", Number(away));
    PrintState("");
    DestroyWindow(own);
    return 0;
}

int Clipboard()
{
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    std::printf("%s\n", Utf8(text).c_str());
    return 0;
}

int Send(HWND target, const std::wstring &what)
{
    BOOL posted = FALSE;
    if (what == L"close")
        posted = PostMessageW(target, WM_CLOSE, 0, 0);
    else if (what == L"minimize")
        posted = PostMessageW(target, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (what == L"restore")
        posted = PostMessageW(target, WM_SYSCOMMAND, SC_RESTORE, 0);
    else
        return 2;
    return posted ? 0 : 1;
}

int Wait(const wchar_t *program, const wchar_t *seconds)
{
    const ULONGLONG end = GetTickCount64() + 1000ULL * std::wcstoull(seconds, nullptr, 10);
    while (!ProcessesNamed(program).empty()) {
        if (GetTickCount64() >= end)
            return 1;
        Sleep(100);
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    int status = 2;
    if (command == L"list" && argc == 3)
        status = List(argv[2]);
    else if (command == L"switch" && argc == 3)
        status = Switch(WindowOf(argv[2]));
    else if (command == L"send" && argc == 4)
        status = Send(WindowOf(argv[2]), argv[3]);
    else if (command == L"wait" && argc == 4)
        status = Wait(argv[2], argv[3]);
    else if (command == L"state" && argc == 2)
        status = State();
    else if (command == L"clipboard" && argc == 2)
        status = Clipboard();
    if (status == 2)
        std::fprintf(stderr, "usage: shell_view list <program.exe> | switch <window> | "
                             "send <window> close|minimize|restore | wait <program.exe> <seconds> | state | clipboard\n");
    std::fflush(stdout);
    return status;
}
