// Before and while the window toolkit starts: with no display to show the
// window on, Qt would stop the program with an abort, wait forever for a
// Wayland compositor or an X server that does not answer, or end it without
// a word where a compositor breaks the connection off. Say so in one line
// instead and exit with a failure.
#pragma once

namespace radixo {

// False, after one line on stderr, where Qt would wait forever or find no
// display. Qt tries its platforms in order (those QT_QPA_PLATFORM lists, or
// where it names none, Wayland first in a Wayland session: WAYLAND_DISPLAY
// set or XDG_SESSION_TYPE=wayland, then X) and goes on to the next where
// one is not there; it waits forever where a compositor or an X server
// takes the connection and does not answer, and ends the program where a
// compositor breaks it off. So: false where the first of them that is there
// does not answer (a compositor: wl_callback.done to a sync) within a few
// seconds, or where a compositor breaks the connection off first; where X is
// the only platform and DISPLAY is unset; and where X is the last one tried
// and DISPLAY names no X server. True where one answers, where Qt comes to
// a platform other than these, and where Qt, at the end of the list, finds
// none after all (DisplayOpening reports it). The connection that asked an
// X server stays open until the DisplayOpening after this ends: a server
// whose last client leaves starts afresh, and Qt's connection would wait
// for that.
bool DisplayAvailable();

// Held while Qt opens the display (while QApplication is constructed), on
// the thread that constructs it. Meanwhile Qt's messages are kept back;
// should Qt find no display it can open, which it reports as a fatal
// message before aborting, the program prints one line on stderr instead
// and exits with EXIT_FAILURE. When the guard ends, the messages kept back
// go out as Qt would have printed them; from the first message of another
// thread on (Qt's Wayland event thread, which may end the program right
// after), at once.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
};

} // namespace radixo
