/* Times a program's start as its user sees it on an X screen: from starting
 * the command to the X server mapping a window of the given title (WM_NAME
 * or _NET_WM_NAME). Then it asks that window to close (WM_DELETE_WINDOW, as
 * a window manager's close box does) and kills the command where it has not
 * ended within five seconds, so that the next round starts alone.
 *
 *     map_time <title> <command> [<argument>...]
 *
 * Prints the milliseconds on stdout; exits 1 where no such window was mapped
 * within 120 seconds or the command ended before. A window may get its title
 * only after it is mapped (Wine sets it so): the time is that of its
 * mapping all the same. Meant for a screen with no window manager
 * (bench/wine_start_bench.sh), where a program's top-level windows are
 * children of the root window. Built by that script with the host's cc and
 * libxcb. */
#define _POSIX_C_SOURCE 200809L
#include <xcb/xcb.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

static int HasTitle(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, const char *title)
{
    const size_t length = strlen(title);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, (uint32_t)(length / 4 + 1)),
        NULL);
    const int same = reply && reply->format == 8 && (size_t)xcb_get_property_value_length(reply) == length &&
        reply->bytes_after == 0 && memcmp(xcb_get_property_value(reply), title, length) == 0;
    free(reply);
    return same;
}

/* Waits up to <milliseconds> for the child to end; true once it has. */
static int Reaped(pid_t child, int milliseconds)
{
    for (int waited = 0;; waited += 10) {
        const pid_t done = waitpid(child, NULL, WNOHANG);
        if (done == child || (done < 0 && errno == ECHILD))
            return 1;
        if (waited >= milliseconds)
            return 0;
        nanosleep(&(struct timespec){0, 10 * 1000 * 1000}, NULL);
    }
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: map_time <title> <command> [<argument>...]\n");
        return 2;
    }
    const char *title = argv[1];
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "map_time: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    /* A round trip: the server watches the root before the command starts. */
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), NULL));

    const double started = Milliseconds();
    const pid_t child = fork();
    if (child < 0) {
        perror("map_time: fork");
        return 1;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[2], argv + 2);
        perror("map_time: cannot start the command");
        _exit(127);
    }

    /* The windows mapped so far, and when; the one with the title is the one. */
    enum { kMostWindows = 256 };
    xcb_window_t windows[kMostWindows];
    double mappedAts[kMostWindows];
    int windowCount = 0;
    xcb_window_t mapped = XCB_WINDOW_NONE;
    double mappedAt = 0;
    struct pollfd display = {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped == XCB_WINDOW_NONE && Milliseconds() - started < 120e3) {
        xcb_generic_event_t *event;
        while (mapped == XCB_WINDOW_NONE && (event = xcb_poll_for_event(connection))) {
            const uint8_t type = event->response_type & 0x7f;
            int seen = -1;
            if (type == XCB_MAP_NOTIFY && windowCount < kMostWindows) {
                seen = windowCount++;
                mappedAts[seen] = Milliseconds();
                windows[seen] = ((xcb_map_notify_event_t *)event)->window;
                /* Watched before it is asked: a title given later comes as an event. */
                const uint32_t propertyMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection, windows[seen], XCB_CW_EVENT_MASK, &propertyMask);
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const xcb_property_notify_event_t *change = (xcb_property_notify_event_t *)event;
                if (change->atom == XCB_ATOM_WM_NAME || change->atom == netWmName)
                    for (int i = windowCount - 1; i >= 0 && seen < 0; --i)
                        if (windows[i] == change->window)
                            seen = i;
            }
            if (seen >= 0 && (HasTitle(connection, windows[seen], XCB_ATOM_WM_NAME, title) ||
                              HasTitle(connection, windows[seen], netWmName, title))) {
                mapped = windows[seen];
                mappedAt = mappedAts[seen];
            }
            free(event);
        }
        if (xcb_connection_has_error(connection) || Reaped(child, 0))
            break;
        if (mapped == XCB_WINDOW_NONE)
            poll(&display, 1, 100);
    }

    if (mapped == XCB_WINDOW_NONE) {
        fprintf(stderr, "map_time: no window titled \"%s\" was mapped\n", title);
        kill(child, SIGKILL);
        Reaped(child, 5000);
        return 1;
    }
    printf("%.1f\n", mappedAt - started);
    fflush(stdout);

    xcb_client_message_event_t request = {0};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = mapped;
    request.type = protocols;
    request.data.data32[0] = deleteWindow;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, mapped, XCB_EVENT_MASK_NO_EVENT, (const char *)&request);
    xcb_flush(connection);
    if (!Reaped(child, 5000)) {
        fprintf(stderr, "map_time: the command did not end when its window was closed; killed it\n");
        kill(child, SIGKILL);
        Reaped(child, 5000);
    }
    xcb_disconnect(connection);
    return 0;
}
