/*
 * Carries UTF-8 between the caller and the standard handles, choosing for each call between the
 * console's UTF-16 calls and plain file calls. Console input arrives in units that may not fit the
 * caller's buffer, so what is left over waits in globals that the next read empties before it asks
 * the console again. Those globals have no lock: reads must come from one thread at a time. Output
 * keeps nothing between calls. Failures reach the caller as the system's message, turned into
 * UTF-8.
 */
#include "cli/standard_streams.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace radixo::cli {

namespace {

bool IsConsole(HANDLE handle)
{
    // GetConsoleMode fails for a file, a pipe or the null device, which makes its success the
    // test; the mode itself is not used.
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The first call measures, the second fills. Lengths are int in this API, hence the limit. With
// flags 0 malformed UTF-8 is replaced by U+FFFD instead of failing the call.
std::wstring Widen(std::string_view text)
{
    std::wstring wide;
    if (text.empty() || text.size() > INT_MAX)
        return wide;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return wide;
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

// The reverse of Widen, in the same two steps. Half of a surrogate pair would come out as U+FFFD,
// so a pair must not be split between two calls.
std::string Narrow(std::wstring_view wide)
{
    std::string text;
    if (wide.empty() || wide.size() > INT_MAX)
        return text;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return text;
    text.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

// The system's text for an error code, as the user's language words it,
// without the line end and full stop that end it.
std::string Reason(DWORD code)
{
    wchar_t text[512];
    // No arguments are passed, so inserts such as %1 must be left as they are. The width mask
    // turns the message's own line breaks into blanks, keeping the reason on one line. On failure
    // the length is 0, and the code's number is given instead.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS
                                            | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                        nullptr, code, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
    std::wstring_view reason(text, length);
    while (!reason.empty() && (reason.back() == L' ' || reason.back() == L'.' || reason.back() == L'\r'
                               || reason.back() == L'\n'))
        reason.remove_suffix(1);
    if (reason.empty())
        return "error " + std::to_string(code);
    return Narrow(reason);
}

// What the console gave beyond the caller's buffer, as UTF-8, and a high
// surrogate whose partner the next read brings.
std::string g_consolePending;
// Zero means that none is held.
wchar_t g_highSurrogate = 0;
// Once set it stays set: later reads hand out what is pending and then return 0, without waiting
// for the user to type again after Ctrl+Z.
bool g_consoleEnded = false;

std::size_t ReadConsole(HANDLE input, char *buffer, std::size_t size, std::string *failure)
{
    // A read that brought nothing but a high surrogate leaves nothing pending; returning then
    // would give 0, which the caller takes for the end, so the loop reads on.
    while (g_consolePending.empty() && !g_consoleEnded) {
        wchar_t wide[4096];
        std::size_t start = 0;
        if (g_highSurrogate != 0) {
            wide[0] = g_highSurrogate;
            g_highSurrogate = 0;
            start = 1;
        }
        DWORD got = 0;
        if (!ReadConsoleW(input, wide + start, static_cast<DWORD>(std::size(wide) - start), &got, nullptr)) {
            *failure = Reason(GetLastError());
            g_consoleEnded = true;
            break;
        }
        std::size_t count = start + got;
        if (got == 0)
            g_consoleEnded = true;
        // Ctrl+Z, as the console's way to end the input.
        const auto end = std::find(wide, wide + count, L'\x1A');
        // What stands before Ctrl+Z is still delivered, the rest of this read is dropped: "ab",
        // Ctrl+Z, "cd" gives "ab", and the next call that finds nothing pending returns 0.
        if (end != wide + count) {
            count = static_cast<std::size_t>(end - wide);
            g_consoleEnded = true;
        } else if (count > 0 && IS_HIGH_SURROGATE(wide[count - 1])) {
            // U+1F600 is D83D DE00: where D83D is the last unit read, it is held back, and the
            // next round puts it in wide[0], before DE00, so that Narrow sees the pair.
            g_highSurrogate = wide[--count];
        }
        g_consolePending = Narrow(std::wstring_view(wide, count));
    }
    // The cut is by bytes and may fall inside a character: with size 1, U+00E9 comes as C3 and, on
    // the next call, A9. The caller has to join the pieces before decoding.
    const std::size_t n = std::min(size, g_consolePending.size());
    g_consolePending.copy(buffer, n);
    g_consolePending.erase(0, n);
    return n;
}

} // namespace

std::size_t ReadInput(char *buffer, std::size_t size, std::string *failure)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr)
        return 0; // no standard input at all: nothing to read
    if (IsConsole(input))
        return ReadConsole(input, buffer, size, failure);
    DWORD got = 0;
    // The count is a 32-bit DWORD: a size of 2^32 would become 0 if cast directly, and a read of 0
    // bytes looks like the end.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(input, buffer, want, &got, nullptr)) {
        // The writing end of a pipe closed: the input has ended.
        const DWORD error = GetLastError();
        if (error != ERROR_BROKEN_PIPE)
            *failure = Reason(error);
        return 0;
    }
    return got;
}

bool WriteAll(OutputStream stream, std::string_view text, std::string *failure)
{
    const HANDLE output = GetStdHandle(stream == OutputStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (output == INVALID_HANDLE_VALUE || output == nullptr) {
        *failure = Reason(ERROR_INVALID_HANDLE);
        return false;
    }
    if (IsConsole(output)) {
        // The text is converted in one go, before it is cut into chunks, so no chunk can split a
        // UTF-8 sequence.
        const std::wstring wide = Widen(text);
        std::wstring_view rest = wide;
        while (!rest.empty()) {
            DWORD written = 0;
            // 20,000 units go out as 16,384 and 3,616, or as 16,383 and 3,617 where the first cut
            // would part a surrogate pair. A shortened chunk still holds 16,383 units, so it
            // cannot reach zero.
            DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 16384));
            if (chunk < rest.size() && IS_HIGH_SURROGATE(rest[chunk - 1]))
                --chunk; // a character beyond U+FFFF stays in one piece
            // Success with nothing written counts as a failure too, since the loop would otherwise
            // repeat the same chunk without end.
            if (!WriteConsoleW(output, rest.data(), chunk, &written, nullptr) || written == 0) {
                *failure = Reason(GetLastError());
                return false;
            }
            rest.remove_prefix(written);
        }
        return true;
    }
    while (!text.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        // A pipe in no-wait mode whose buffer is full can report success with 0 bytes written;
        // this ends the loop there as well.
        if (!WriteFile(output, text.data(), chunk, &written, nullptr) || written == 0) {
            *failure = Reason(GetLastError());
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

OutputsLead WhereOutputsLead()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const auto valid = [](HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; };
    if (valid(output) && valid(error)) {
        // A process has one console.
        if (output == error || (IsConsole(output) && IsConsole(error)))
            return OutputsLead::ToOnePlace;
        // Two handles of one pipe or file, as 2>&1 makes them (Windows 10 on).
        using Compare = BOOL(WINAPI *)(HANDLE, HANDLE);
        // Looked up at run time, so the program still starts on a system without the function; the
        // file identities below then decide alone. The module handle adds no reference and needs
        // no release.
        const HMODULE kernel = GetModuleHandleW(L"kernelbase.dll");
        const FARPROC found = kernel != nullptr ? GetProcAddress(kernel, "CompareObjectHandles") : nullptr;
        // Through void (*)(), the type any function pointer converts from.
        const auto compare = reinterpret_cast<Compare>(reinterpret_cast<void (*)()>(found));
        if (compare != nullptr && compare(output, error))
            return OutputsLead::ToOnePlace;
        // Two openings of one file or pipe.
        FILE_ID_INFO a = {};
        FILE_ID_INFO b = {};
        // A file ID is unique within its volume, so both parts must match. Where either query
        // fails, the outputs are taken to be apart.
        if (GetFileInformationByHandleEx(output, FileIdInfo, &a, sizeof a)
            && GetFileInformationByHandleEx(error, FileIdInfo, &b, sizeof b)
            && a.VolumeSerialNumber == b.VolumeSerialNumber
            && std::memcmp(&a.FileId, &b.FileId, sizeof a.FileId) == 0)
            return OutputsLead::ToOnePlace;
    }
    // A handle that is missing is read by no one.
    const auto readAsWritten = [&](HANDLE handle) {
        // The null device is a character device but no console, so it counts with disk files as
        // read later.
        return valid(handle) && (IsConsole(handle) || GetFileType(handle) == FILE_TYPE_PIPE);
    };
    return readAsWritten(output) && readAsWritten(error) ? OutputsLead::ApartReadAsWritten
                                                         : OutputsLead::ApartReadLater;
}

} // namespace radixo::cli
