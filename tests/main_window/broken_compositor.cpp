// A Wayland compositor that breaks a client's start in the way its mode
// names, one connection after the other:
//   close       closes each connection as soon as it has taken it
//   mid-answer  answers a client's first request with half a message, then
//               closes
//   short       answers with a message header that announces 65,532 bytes
//               and sends nothing more, the connection left open
//   malformed   answers with a message header that announces 4 bytes, less
//               than a header's own 8, the connection left open
//   once        answers the first connection as a compositor without globals
//               would (each wl_display.sync with wl_callback.done), until
//               the client closes it, and closes every later one at once
// Once it listens it says "listening" on stdout; it runs until it is killed.
// Usage: broken_compositor <mode> <socket path>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kDisplay = 1;
constexpr std::uint32_t kSync = 0;
constexpr std::uint32_t kCallbackDone = 0;
constexpr std::uint32_t kDeleteId = 1;

void Send(int connection, const std::vector<std::uint32_t> &words, std::size_t bytes)
{
    if (send(connection, words.data(), bytes, MSG_NOSIGNAL) < 0)
        std::perror("broken_compositor: send");
}

// A message in the wire format: the object, the length in bytes in the high
// half of the next word and the number of the message in the low half, then
// the arguments; words in the host's byte order.
std::vector<std::uint32_t> Message(std::uint32_t object, std::uint32_t opcode, std::vector<std::uint32_t> arguments)
{
    std::vector<std::uint32_t> words{object, static_cast<std::uint32_t>((8 + 4 * arguments.size()) << 16) | opcode};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Waits until the client closes the connection, reading what it sends.
void Drain(int connection)
{
    char buffer[4096];
    while (recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
}

// Answers every wl_display.sync until the client closes the connection.
void Answer(int connection)
{
    std::vector<unsigned char> pending;
    std::uint32_t serial = 0;
    unsigned char buffer[4096];
    for (;;) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        pending.insert(pending.end(), buffer, buffer + got);
        while (pending.size() >= 8) {
            std::uint32_t header[2];
            std::memcpy(header, pending.data(), sizeof header);
            const std::size_t size = header[1] >> 16;
            if (size < 8)
                return;
            if (pending.size() < size)
                break;
            if (header[0] == kDisplay && (header[1] & 0xffff) == kSync && size == 12) {
                std::uint32_t callback = 0;
                std::memcpy(&callback, pending.data() + 8, 4);
                const auto done = Message(callback, kCallbackDone, {++serial});
                const auto deleted = Message(kDisplay, kDeleteId, {callback});
                Send(connection, done, 4 * done.size());
                Send(connection, deleted, 4 * deleted.size());
            }
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(size));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    sockaddr_un address{};
    const std::vector<std::string> modes{"close", "mid-answer", "short", "malformed", "once"};
    if (argc != 3 || std::find(modes.begin(), modes.end(), argv[1]) == modes.end() ||
        std::strlen(argv[2]) >= sizeof(address.sun_path)) {
        std::fputs("usage: broken_compositor close|mid-answer|short|malformed|once <socket path>\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[2]);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(argv[2]);
    if (listening < 0 || bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        listen(listening, 16) != 0) {
        std::perror("broken_compositor");
        return 1;
    }
    std::puts("listening");
    std::fflush(stdout);
    for (int taken = 0;; ++taken) {
        const int connection = accept(listening, nullptr, nullptr);
        if (connection < 0)
            continue;
        if (mode == "mid-answer") {
            char request[12];
            if (recv(connection, request, sizeof request, 0) > 0)
                Send(connection, Message(2, kCallbackDone, {1}), 6);
        } else if (mode == "short") {
            Send(connection, {2, 0xfffcu << 16}, 8);
            Drain(connection);
        } else if (mode == "malformed") {
            Send(connection, {kDisplay, 4u << 16}, 8);
            Drain(connection);
        } else if (mode == "once" && taken == 0) {
            Answer(connection);
        }
        close(connection);
    }
}
