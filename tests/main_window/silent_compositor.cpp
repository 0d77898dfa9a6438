// A Wayland compositor as a stopped one looks to a client: it listens at
// the socket it is given, takes every connection and never answers. Once
// it listens it says "listening" on stdout; it runs until it is killed.
// Usage: silent_compositor <socket path>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    sockaddr_un address{};
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(address.sun_path)) {
        std::fputs("usage: silent_compositor <socket path>\n", stderr);
        return 2;
    }
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(argv[1]);
    if (listening < 0 || bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        listen(listening, 16) != 0) {
        std::perror("silent_compositor");
        return 1;
    }
    std::puts("listening");
    std::fflush(stdout);
    // The connections stay open, unread.
    std::vector<int> taken;
    for (;;) {
        const int connection = accept(listening, nullptr, nullptr);
        if (connection >= 0)
            taken.push_back(connection);
    }
}
