#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace radixo {

namespace {

constexpr const char kUsage[] =
    "Usage: radixo [--help | --version]\n"
    "Converts whole numbers between decimal, binary, octal and hexadecimal,\n"
    "and texts to their character codes, in a window, as you type.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

int Answer(const char *text)
{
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
