// Before the window toolkit starts: on a desktop Unix with no display to
// show the window on, Qt would stop the program with an abort. Say so in
// one line instead and let the caller exit with a failure.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace radixo {

// True when a window can be shown, or when Qt was told where to show it
// (QT_QPA_PLATFORM). Otherwise prints one line to stderr and returns false.
inline bool DisplayAvailable()
{
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    std::fputs("radixo: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "start it in a graphical session\n",
               stderr);
    return false;
#else
    return true;
#endif
}

} // namespace radixo
