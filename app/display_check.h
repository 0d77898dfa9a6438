// Before the window toolkit starts: on a desktop Unix with no display to
// show the window on, Qt would stop the program with an abort. Say so in
// one line instead and let the caller exit with a failure.
#pragma once

namespace radixo {

// True when a window can be shown, or when Qt was told where to show it
// (QT_QPA_PLATFORM, WAYLAND_DISPLAY). With neither, DISPLAY must name an X
// server that answers. Otherwise prints one line to stderr and returns false.
bool DisplayAvailable();

} // namespace radixo
