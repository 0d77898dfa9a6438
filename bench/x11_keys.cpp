/*
 * Measures how long a window takes to redraw after a synthetic key press. A caller checks Error(),
 * calls Watch() so that damage events start to arrive, then Settle() and Type(). Both of these
 * pull events through NextDamage() from the one Xlib queue, so damage left unread before Type()
 * would be counted as the answer to its key.
 */
#include "bench/x11_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <chrono>
#include <map>

namespace radixo::bench {

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

struct XKeys::Connection {
    Display *display = nullptr;
    int damageEvent = 0;
    std::string error;
    std::map<unsigned long, Damage> damages;

    // Waits for the next damage of window until deadline; true with its
    // arrival time, false at the deadline. Other events are dropped.
    bool NextDamage(unsigned long window, Clock::time_point deadline, Clock::time_point *arrived)
    {
        for (;;) {
            // The queue is emptied before the deadline is looked at, so damage already queued
            // counts even when the time is up. It must also be empty before poll(), which sees
            // only the socket and not events Xlib has already read from it.
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != damageEvent + XDamageNotify)
                    continue;
                const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
                if (notify.drawable != window)
                    continue;
                *arrived = Clock::now();
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            // Rounded up to whole milliseconds: 1500 us left waits 2 ms, and 1 us waits 1 ms where
            // a timeout of 0 would spin.
            poll(&fd, 1, static_cast<int>((left.count() + 999) / 1000));
        }
    }
};

XKeys::XKeys(const char *displayName) : x_(std::make_unique<Connection>())
{
    x_->display = XOpenDisplay(displayName);
    if (x_->display == nullptr) {
        x_->error = "cannot open the X display";
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x_->display, &eventBase, &errorBase, &major, &minor)) {
        x_->error = "the X server has no XTEST extension";
        return;
    }
    if (!XDamageQueryExtension(x_->display, &x_->damageEvent, &errorBase)) {
        x_->error = "the X server has no DAMAGE extension";
        return;
    }
}

XKeys::~XKeys()
{
    if (x_->display == nullptr)
        return;
    for (const auto &[window, damage] : x_->damages)
        XDamageDestroy(x_->display, damage);
    XCloseDisplay(x_->display);
}

std::string XKeys::Error() const
{
    return x_->error;
}

void XKeys::Watch(unsigned long window)
{
    // A second damage object on the same window would report each drawing twice.
    if (x_->damages.count(window) != 0)
        return;
    x_->damages[window] = XDamageCreate(x_->display, window, XDamageReportRawRectangles);
    // The round trip makes the server handle the creation before Watch() returns, so drawing after
    // that is reported.
    XSync(x_->display, False);
}

int XKeys::Settle(unsigned long window, int quietMs)
{
    int seen = 0;
    Clock::time_point arrived;
    // Each damage starts the quiet time anew, so a window that keeps drawing at shorter intervals
    // keeps this waiting.
    while (x_->NextDamage(window, Clock::now() + std::chrono::milliseconds(quietMs), &arrived))
        ++seen;
    return seen;
}

XKeys::Outcome XKeys::Type(unsigned long window, const char *keysym, int quietMs)
{
    Outcome outcome;
    const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(keysym));
    const Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
    XFlush(x_->display);

    Clock::time_point last = sent;
    Clock::time_point arrived;
    Clock::time_point deadline = sent + std::chrono::seconds(1);
    while (x_->NextDamage(window, deadline, &arrived)) {
        ++outcome.damages;
        last = arrived;
        // With quietMs 50 and damage at 8 and 12 ms, the wait ends at 62 ms and the outcome is 2
        // damages and 12 ms, without the quiet time.
        deadline = arrived + std::chrono::milliseconds(quietMs);
    }
    outcome.ms = MillisecondsBetween(sent, last);
    return outcome;
}

} // namespace radixo::bench
