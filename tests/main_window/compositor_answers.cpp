// Waits until a Wayland compositor answers: connects to the socket it is
// given, as often as it takes while the socket is not there yet, asks for
// wl_display.sync and waits for the answer. Exits 0 once one comes, 1 when
// none has come within the seconds given (a compositor still starting, or
// stopped).
// Usage: compositor_answers <socket path> <seconds>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int Left(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// True once the compositor at the address answers a sync before the
// deadline; false where the connection fails or closes, or time runs out.
bool SyncAnswered(const sockaddr_un &address, Clock::time_point deadline)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    // wl_display (object 1), a request of 12 bytes, sync (0), the callback
    // as object 2.
    const std::uint32_t sync[] = {1, (12u << 16) | 0u, 2};
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        send(fd, sync, sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync)) {
        for (;;) {
            pollfd answer{fd, POLLIN, 0};
            const int ready = poll(&answer, 1, Left(deadline));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            char first = 0;
            const ssize_t got = recv(fd, &first, 1, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            answered = got > 0;
            break;
        }
    }
    close(fd);
    return answered;
}

} // namespace

int main(int argc, char *argv[])
{
    sockaddr_un address{};
    if (argc != 3 || std::strlen(argv[1]) >= sizeof(address.sun_path) || std::atoi(argv[2]) <= 0) {
        std::fputs("usage: compositor_answers <socket path> <seconds>\n", stderr);
        return 2;
    }
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    while (Left(deadline) > 0) {
        if (SyncAnswered(address, deadline))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fprintf(stderr, "compositor_answers: no answer at %s within %s s\n", argv[1], argv[2]);
    return 1;
}
