// The program's standard streams as UTF-8 bytes, over the platform's own
// calls: unbuffered, so that the caller decides when bytes move. On Windows
// a console is read and written in UTF-16 (ReadConsoleW, WriteConsoleW),
// which shows every character whatever the console's code page; a file or
// a pipe takes the UTF-8 bytes as they are. Elsewhere all of them are bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace radixo::cli {

enum class OutputStream { Output, Error };

// Reads what standard input has ready, at least one byte unless the input
// has ended, at most size bytes; waits only while nothing is there.
// Returns the number of bytes read, 0 at the end of the input. A read that
// fails counts as the end and sets *failure to the system's reason, as a
// user reads it ("Is a directory").
std::size_t ReadInput(char *buffer, std::size_t size, std::string *failure);

// Writes all of text (whole UTF-8 characters) to the stream. False when the
// stream could not take it, with the system's reason in *failure ("No space
// left on device", "Broken pipe").
bool WriteAll(OutputStream stream, std::string_view text, std::string *failure);

// Where standard output and standard error lead.
enum class OutputsLead {
    // To one file, pipe or terminal (as after 2>&1): what is written to
    // either is read in the order it is written.
    ToOnePlace,
    // Apart, at least one of them to a file or a null device (or closed):
    // no one sees what goes to both as it is written.
    ApartReadLater,
    // Apart, both to pipes or terminals, which one reader may show as they
    // come (PowerShell merges a program's two pipes so).
    ApartReadAsWritten,
};
OutputsLead WhereOutputsLead();

} // namespace radixo::cli
