#include "app/display_check.h"

#if defined(RADIXO_CHECK_X_DISPLAY)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#endif

namespace radixo {

#if defined(RADIXO_CHECK_X_DISPLAY)
namespace {

bool Set(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace
#endif

bool DisplayAvailable()
{
#if defined(RADIXO_CHECK_X_DISPLAY)
    if (Set("QT_QPA_PLATFORM") || Set("WAYLAND_DISPLAY"))
        return true;
    if (!Set("DISPLAY")) {
        std::fputs("radixo: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it in a graphical session\n",
                   stderr);
        return false;
    }
    // A DISPLAY left over from another session, or one that nothing serves.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        std::fprintf(stderr, "radixo: no display answers at DISPLAY=%s; start it in a graphical session\n",
                     std::getenv("DISPLAY"));
        return false;
    }
    return true;
#else
    return true;
#endif
}

} // namespace radixo
