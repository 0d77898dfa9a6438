#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace radixo {

namespace {

constexpr const char kUsage[] =
    "Usage: radixo [--help | --version]\n"
    "Converts whole numbers between decimal, binary, octal and hexadecimal,\n"
    "and texts to their character codes, in a window, as you type.\n"
    "The same results in a console or for a script: radixo-convert --help.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

int Answer(const char *text)
{
#ifdef _WIN32
    // A console does not wait for a window program: what it wrote there
    // would come after the next prompt. A file or a pipe gets the answer
    // (its reader waits for it); anywhere else a box shows it.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type = out == nullptr || out == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : GetFileType(out);
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) {
        MessageBoxA(nullptr, text, "Radixo", MB_OK | MB_ICONINFORMATION);
        return EXIT_SUCCESS;
    }
#endif
    // A full disk or a closed pipe is no answer: say so in the exit code.
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const argv[])
{
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0)
        return Answer(kUsage);
    if (std::strcmp(argv[1], "--version") == 0)
        return Answer("radixo " RADIXO_VERSION "\n");
    return std::nullopt;
}

} // namespace radixo
