#include "cli/standard_streams.h"

#include <cerrno>

#include <unistd.h>

namespace radixo::cli {

std::size_t ReadInput(char *buffer, std::size_t size, bool *failed)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            *failed = true;
            return 0;
        }
    }
}

bool WriteAll(OutputStream stream, std::string_view text)
{
    const int fd = stream == OutputStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace radixo::cli
