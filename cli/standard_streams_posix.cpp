/*
 * Moves bytes with bare read and write calls on the standard descriptors, and compares what
 * descriptors 1 and 2 refer to. No state is kept between calls. *failure is written only when a
 * system call fails, so a text already in it stays there after a success.
 */
#include "cli/standard_streams.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace radixo::cli {

std::size_t ReadInput(char *buffer, std::size_t size, std::string *failure)
{
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal that came before any byte is no end of input, so the read is tried again.
        if (errno != EINTR) {
            // The program sets no locale: the reason reads as the C library's
            // own English text.
            *failure = std::strerror(errno);
            return 0;
        }
    }
}

bool WriteAll(OutputStream stream, std::string_view text, std::string *failure)
{
    const int fd = stream == OutputStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *failure = std::strerror(errno);
            return false;
        }
        // A pipe may take part of the text: of 100 bytes, 60 written leave 40 for the next round.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

OutputsLead WhereOutputsLead()
{
    struct stat output = {};
    struct stat error = {};
    const bool outputKnown = fstat(STDOUT_FILENO, &output) == 0;
    const bool errorKnown = fstat(STDERR_FILENO, &error) == 0;
    // Inode numbers repeat across file systems, so the device must match too.
    if (outputKnown && errorKnown && output.st_dev == error.st_dev && output.st_ino == error.st_ino)
        return OutputsLead::ToOnePlace;
    // A stream that is closed is read by no one.
    const auto readAsWritten = [](bool known, const struct stat &status, int fd) {
        return known && !S_ISREG(status.st_mode) && !(S_ISCHR(status.st_mode) && !isatty(fd));
    };
    return readAsWritten(outputKnown, output, STDOUT_FILENO) && readAsWritten(errorKnown, error, STDERR_FILENO)
        ? OutputsLead::ApartReadAsWritten
        : OutputsLead::ApartReadLater;
}

} // namespace radixo::cli
