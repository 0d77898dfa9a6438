// Before and while the window toolkit starts: with no display to show the
// window on, Qt would stop the program with an abort, or wait forever for
// a Wayland compositor or an X server that does not answer. Say so in one
// line instead and exit with a failure.
#pragma once

namespace radixo {

// False, after one line on stderr, where Qt would wait forever or find no
// display: Qt tries Wayland first (QT_QPA_PLATFORM names wayland first, or
// names nothing in a Wayland session: WAYLAND_DISPLAY set or
// XDG_SESSION_TYPE=wayland) and the compositor takes the connection but
// does not answer within a few seconds; where X is Qt's first platform
// (QT_QPA_PLATFORM names xcb first, or names nothing outside a Wayland
// session) and DISPLAY is unset; and where Qt comes to X, first or after a
// compositor that is not there, and DISPLAY names no X server that answers
// within a few seconds. True everywhere else (where Qt finds no display
// after all, DisplayOpening reports it), and where neither is used.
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
