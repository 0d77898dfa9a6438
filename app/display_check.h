// Before and while the window toolkit starts: with no display to show the
// window on, Qt would stop the program with an abort, or wait forever for
// an X server that does not answer. Say so in one line instead and exit
// with a failure.
#pragma once

namespace radixo {

// False, after one line on stderr, where the window is to be shown through
// X (QT_QPA_PLATFORM is xcb, or neither it nor WAYLAND_DISPLAY is set) and
// DISPLAY is unset or names no X server that answers within a few seconds.
// True everywhere else, and where X is not used at all.
bool DisplayAvailable();

// Held while Qt opens the display (while QApplication is constructed).
// Meanwhile Qt's messages are kept back; should Qt find no display it can
// open, which it reports as a fatal message before aborting, the program
// prints one line on stderr instead and exits with EXIT_FAILURE. When the
// guard ends, the messages kept back go out as Qt would have printed them.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
};

} // namespace radixo
