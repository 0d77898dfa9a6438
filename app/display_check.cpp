#include "app/display_check.h"

#include <QtGlobal>
#include <QMessageLogContext>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#if defined(RADIXO_CHECK_DISPLAY)
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#endif

namespace radixo {

namespace {

const char *Value(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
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
};

// Whether the X server at DISPLAY completes the connection setup within
// the timeout. On a timeout the connecting thread is left behind: the
// program exits right after.
Server XServerAnswer()
{
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = answered->get_future();
    std::thread([answered] {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const bool ok = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        answered->set_value(ok);
    }).detach();
    if (answer.wait_for(kAnswerTimeout) != std::future_status::ready)
        return Server::Silent;
    return answer.get() ? Server::Answers : Server::Absent;
}

// The compositor's display name as the Wayland client library reads it.
const char *WaylandDisplay()
{
    const char *name = Value("WAYLAND_DISPLAY");
    return name != nullptr ? name : "wayland-0";
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Asks the compositor at WAYLAND_DISPLAY (a socket in XDG_RUNTIME_DIR, or
// an absolute path) for wl_display.sync, the protocol's request to answer
// once the requests before it are done, and waits for any answer as long
// as the timeout. Its own connection, closed after: Qt opens its own.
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

    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Fd() < 0)
        return Server::Absent;
    if (connect(socket.Fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // EAGAIN: the queue of connections the compositor has not taken
        // is full, where Qt's own connect would block.
        return errno == EAGAIN ? Server::Silent : Server::Absent;
    }
    // The request in the wire format: the object (wl_display is 1), the
    // message's length in bytes in the high half of the next word and the
    // request's number (sync is 0) in the low half, then the new object
    // for the answer; words in the host's byte order.
    const std::uint32_t sync[] = {1, (12u << 16) | 0u, 2};
    if (send(socket.Fd(), sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return Server::Absent;

    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Server::Silent;
        pollfd answer{socket.Fd(), POLLIN, 0};
        const int ready = poll(&answer, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ready == 0 ? Server::Silent : Server::Absent;
        char first = 0;
        const ssize_t got = recv(socket.Fd(), &first, 1, MSG_PEEK);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return got > 0 ? Server::Answers : Server::Absent;
    }
}
#endif

// The messages Qt sent while the display was being opened, and the handler
// that was in place before.
struct KeptMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<KeptMessage> keptMessages;
QtMessageHandler previousHandler = nullptr;

void KeepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const char *platform = Value("QT_QPA_PLATFORM");
        const char *wayland = Value("WAYLAND_DISPLAY");
        const char *x = Value("DISPLAY");
        std::fprintf(stderr,
                     "radixo: could not open the display (QT_QPA_PLATFORM=%s, WAYLAND_DISPLAY=%s, DISPLAY=%s); "
                     "start it in a graphical session\n",
                     platform ? platform : "", wayland ? wayland : "", x ? x : "");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    keptMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

bool DisplayAvailable()
{
#if defined(RADIXO_CHECK_DISPLAY)
    // Each platform in Qt's order: one that answers is Qt's to open; one
    // that is silent would hold Qt, which waits for it, forever; one that
    // is not there Qt passes over for the next.
    const std::vector<std::string> platforms = PlatformsTried();
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const bool last = i + 1 == platforms.size();
        if (platforms[i].rfind("wayland", 0) == 0) {
            switch (CompositorAnswer()) {
            case Server::Answers:
                return true;
            case Server::Silent:
                if (const char *name = Value("WAYLAND_DISPLAY"))
                    std::fprintf(stderr,
                                 "radixo: no display answers at WAYLAND_DISPLAY=%s; start it in a graphical session\n",
                                 name);
                else
                    std::fprintf(stderr, "radixo: no display answers at %s (the default); "
                                         "start it in a graphical session\n",
                                 WaylandDisplay());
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
                std::fprintf(stderr,
                             "radixo: no display to show the window on (QT_QPA_PLATFORM=%s and DISPLAY is not set); "
                             "start it in a graphical session\n",
                             platform);
            else
                std::fputs("radixo: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                           "start it in a graphical session\n",
                           stderr);
            return false;
        }
        // A DISPLAY left over from another session, one that nothing
        // serves, or a server that is stopped.
        switch (XServerAnswer()) {
        case Server::Answers:
            return true;
        case Server::Absent:
            if (!last)
                continue;
            [[fallthrough]];
        case Server::Silent:
            std::fprintf(stderr, "radixo: no display answers at DISPLAY=%s; start it in a graphical session\n",
                         std::getenv("DISPLAY"));
            return false;
        }
    }
#endif
    return true;
}

DisplayOpening::DisplayOpening()
{
    previousHandler = qInstallMessageHandler(KeepMessage);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler);
    for (const KeptMessage &m : std::exchange(keptMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace radixo
