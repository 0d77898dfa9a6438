#include "cli/convert.h"

#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <climits>
#include <cwchar>

namespace {

// The argument as UTF-8. Windows hands the command line over in UTF-16,
// which holds every character, whatever the console's code page.
std::string Utf8(const wchar_t *wide)
{
    const std::size_t size = std::wcslen(wide);
    if (size == 0 || size > INT_MAX / 4)
        return {};
    const int length = static_cast<int>(size);
    std::string text(static_cast<std::size_t>(length) * 3, '\0');
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), static_cast<int>(text.size()),
                                            nullptr, nullptr);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    return radixo::cli::Run(arguments);
}
#else
int main(int argc, char *argv[])
{
    return radixo::cli::Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif
