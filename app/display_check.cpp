#include "app/display_check.h"

#include <QtGlobal>
#include <QMessageLogContext>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if defined(RADIXO_CHECK_DISPLAY)
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <future>
#include <memory>
#endif

namespace radixo {

namespace {

const char *Value(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The one line for a start that cannot go on: why, and what to do.
void Refuse(const std::string &why)
{
    std::fprintf(stderr, "radixo: %s; start it in a graphical session\n", why.c_str());
    std::fflush(stderr);
}

#if defined(RADIXO_CHECK_DISPLAY)
// The platforms Qt tries, in its order, by their names without options:
// those QT_QPA_PLATFORM lists ("xcb", "wayland:option", "wayland;xcb"), or
// where it names none, Wayland first in a Wayland session (WAYLAND_DISPLAY
// set, or XDG_SESSION_TYPE=wayland), then X. Qt goes on to the next one
// where a platform fails to open, not where it waits.
std::vector<std::string> PlatformsTried()
{
    std::vector<std::string> names;
    if (const char *platform = Value("QT_QPA_PLATFORM")) {
        const std::string list(platform);
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(';', start), list.size());
            const std::string entry = list.substr(start, end - start);
            names.push_back(entry.substr(0, entry.find(':')));
            start = end + 1;
        }
        return names;
    }
    const char *session = Value("XDG_SESSION_TYPE");
    if (Value("WAYLAND_DISPLAY") != nullptr || (session != nullptr && std::strcmp(session, "wayland") == 0))
        names.emplace_back("wayland");
    names.emplace_back("xcb");
    return names;
}

// A stopped or hung display server accepts the connection (the system
// queues it for the listening socket) and never answers: Qt would wait for
// the answer forever.
constexpr std::chrono::seconds kAnswerTimeout{5};

enum class Server {
    Answers,
    Absent, // no socket, or it refuses or closes the connection: Qt fails at once
    Silent, // takes the connection and does not answer: Qt would wait forever
    Broken, // takes the connection and breaks it off: Qt would end the program
};

// The connection that asked the X server, kept until Qt has made its own:
// a server whose last client leaves starts afresh (as Xvfb and the X
// servers of xvfb-run and of tests do), and a client that connects
// meanwhile waits until it has.
xcb_connection_t *heldConnection = nullptr;

// Whether the X server at DISPLAY completes the connection setup within
// the timeout; where it does, its connection is held. On a timeout the
// connecting thread is left behind: the program exits right after.
Server XServerAnswer()
{
    auto answered = std::make_shared<std::promise<xcb_connection_t *>>();
    std::future<xcb_connection_t *> answer = answered->get_future();
    std::thread([answered] {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            xcb_disconnect(connection);
            connection = nullptr;
        }
        answered->set_value(connection);
    }).detach();
    if (answer.wait_for(kAnswerTimeout) != std::future_status::ready)
        return Server::Silent;
    heldConnection = answer.get();
    return heldConnection != nullptr ? Server::Answers : Server::Absent;
}

// The compositor's display name as the Wayland client library reads it.
const char *WaylandDisplay()
{
    const char *name = Value("WAYLAND_DISPLAY");
    return name != nullptr ? name : "wayland-0";
}

// The compositor's name in a message: the variable that names it, or the
// default.
std::string CompositorName()
{
    if (const char *name = Value("WAYLAND_DISPLAY"))
        return std::string("WAYLAND_DISPLAY=") + name;
    return std::string(WaylandDisplay()) + " (the default)";
}

// While the guard asks, the Wayland client library's own complaints (about
// a message it cannot read) are left out: the guard says in one line what
// they mean. Otherwise they go to stderr, as without a handler.
std::atomic<bool> askingCompositor{false};

[[gnu::format(printf, 1, 0)]] void WaylandLog(const char *format, va_list arguments)
{
    if (!askingCompositor.load())
        std::vfprintf(stderr, format, arguments);
}

// Asks the compositor at WAYLAND_DISPLAY (a socket in XDG_RUNTIME_DIR, or
// an absolute path) for wl_display.sync, the protocol's request to answer
// once the requests before it are done, and waits as long as the timeout
// for the answer, wl_callback.done, through the Wayland client library.
// Its own connection, closed after: Qt opens its own.
Server CompositorAnswer()
{
    // A connection handed over by the parent is Qt's to use, once.
    if (Value("WAYLAND_SOCKET") != nullptr)
        return Server::Answers;
    std::string path = WaylandDisplay();
    if (path.front() != '/') {
        const char *runtime = Value("XDG_RUNTIME_DIR");
        if (runtime == nullptr)
            return Server::Absent;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path))
        return Server::Absent;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // The socket is connected here, not by wl_display_connect(), which
    // would wait forever where the compositor's queue of connections it has
    // not taken is full (EAGAIN here).
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Server::Absent;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const Server answer = errno == EAGAIN ? Server::Silent : Server::Absent;
        close(fd);
        return answer;
    }
    wl_log_set_handler_client(WaylandLog);
    askingCompositor.store(true);
    const std::unique_ptr<wl_display, void (*)(wl_display *)> display(wl_display_connect_to_fd(fd),
                                                                     wl_display_disconnect);
    if (display == nullptr) {
        askingCompositor.store(false);
        return Server::Absent;
    }
    bool done = false;
    static const wl_callback_listener kDone = {
        [](void *data, wl_callback * /*callback*/, uint32_t /*serial*/) { *static_cast<bool *>(data) = true; }};
    const std::unique_ptr<wl_callback, void (*)(wl_callback *)> callback(wl_display_sync(display.get()),
                                                                        wl_callback_destroy);
    wl_callback_add_listener(callback.get(), &kDone, &done);

    Server answer = Server::Answers;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    while (!done) {
        // The library reads what the socket holds, then dispatches whole
        // messages; a message not yet whole waits for more.
        if (wl_display_dispatch_pending(display.get()) < 0) {
            answer = Server::Broken;
            break;
        }
        if (done)
            break;
        if (wl_display_prepare_read(display.get()) != 0)
            continue;
        if (wl_display_flush(display.get()) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display.get());
            answer = Server::Broken;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready <= 0) {
            wl_display_cancel_read(display.get());
            if (ready < 0 && errno == EINTR)
                continue;
            answer = ready == 0 ? Server::Silent : Server::Broken;
            break;
        }
        if (wl_display_read_events(display.get()) < 0) {
            answer = Server::Broken;
            break;
        }
    }
    askingCompositor.store(false);
    return answer;
}
#endif

// The messages Qt sent while the display was being opened, and the handler
// that was in place before. Qt's Wayland platform sends messages from a
// thread of its own too: they are kept under a lock.
struct KeptMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
struct Keeper {
    std::mutex mutex;
    std::vector<KeptMessage> messages;
    QtMessageHandler previous = nullptr;
    std::thread::id opener;
    bool passing = false; // every message goes out as it comes
};
Keeper keeper;

void PassOn(const KeptMessage &message)
{
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    keeper.previous(message.type, context, message.text);
}

void KeepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const char *platform = Value("QT_QPA_PLATFORM");
        const char *wayland = Value("WAYLAND_DISPLAY");
        const char *x = Value("DISPLAY");
        Refuse(std::string("could not open the display (QT_QPA_PLATFORM=") + (platform ? platform : "") +
               ", WAYLAND_DISPLAY=" + (wayland ? wayland : "") + ", DISPLAY=" + (x ? x : "") + ")");
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard<std::mutex> lock(keeper.mutex);
    // Qt's Wayland event thread ends the program at once (_exit) after it
    // tells that the connection broke: from a message of another thread on,
    // what is kept and what comes goes out at once.
    if (!keeper.passing && std::this_thread::get_id() != keeper.opener) {
        keeper.passing = true;
        for (const KeptMessage &kept : std::exchange(keeper.messages, {}))
            PassOn(kept);
    }
    if (keeper.passing)
        keeper.previous(type, context, text);
    else
        keeper.messages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

bool DisplayAvailable()
{
#if defined(RADIXO_CHECK_DISPLAY)
    // Each platform in Qt's order: one that answers is Qt's to open; one
    // that is silent would hold Qt, which waits for it, forever, and one
    // that breaks the connection off would make Qt end the program without
    // a word of ours; one that is not there Qt passes over for the next.
    const std::vector<std::string> platforms = PlatformsTried();
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const bool last = i + 1 == platforms.size();
        if (platforms[i].rfind("wayland", 0) == 0) {
            switch (CompositorAnswer()) {
            case Server::Answers:
                return true;
            case Server::Silent:
                Refuse("no display answers at " + CompositorName());
                return false;
            case Server::Broken:
                Refuse("the display at " + CompositorName() + " broke off the connection");
                return false;
            case Server::Absent:
                // The last one: Qt finds no platform it can open and says so.
                if (last)
                    return true;
                continue;
            }
        }
        if (platforms[i] != "xcb")
            return true;
        if (Value("DISPLAY") == nullptr) {
            if (!last)
                continue;
            // After other platforms, Qt finds none it can open and says so.
            if (i > 0)
                return true;
            if (const char *platform = Value("QT_QPA_PLATFORM"))
                Refuse(std::string("no display to show the window on (QT_QPA_PLATFORM=") + platform +
                       " and DISPLAY is not set)");
            else
                Refuse("no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
            return false;
        }
        // A DISPLAY left over from another session, one that nothing
        // serves, or a server that is stopped. An X server that takes the
        // connection and closes it fails Qt's connection at once too.
        const Server answer = XServerAnswer();
        if (answer == Server::Answers)
            return true;
        if (answer == Server::Absent && !last)
            continue;
        Refuse(std::string("no display answers at DISPLAY=") + std::getenv("DISPLAY"));
        return false;
    }
#endif
    return true;
}

DisplayOpening::DisplayOpening()
{
    const std::lock_guard<std::mutex> lock(keeper.mutex);
    keeper.opener = std::this_thread::get_id();
    keeper.passing = false;
    keeper.previous = qInstallMessageHandler(KeepMessage);
}

DisplayOpening::~DisplayOpening()
{
    std::vector<KeptMessage> kept;
    {
        const std::lock_guard<std::mutex> lock(keeper.mutex);
        qInstallMessageHandler(keeper.previous);
        kept = std::exchange(keeper.messages, {});
    }
    for (const KeptMessage &message : kept)
        PassOn(message);
#if defined(RADIXO_CHECK_DISPLAY)
    // Qt's own connection is made.
    if (heldConnection != nullptr)
        xcb_disconnect(std::exchange(heldConnection, nullptr));
#endif
}

} // namespace radixo
