// The two questions every program on a PATH answers without starting up:
// --help and --version. Asked before the window toolkit starts, so that
// they need no display.
#pragma once

#include <optional>

namespace radixo {

// Where the first argument is --help or --version, prints the usage or
// "radixo <major>.<minor>.<patch>" on stdout and returns the exit code: 0,
// or 1 where stdout could not take the answer. On Windows only a file or a
// pipe takes it; started from a console, which does not wait for a window
// program, the answer shows in a message box. Returns nothing for any
// other command line, which the program then starts with as before.
std::optional<int> AnswerCommandLine(int argc, const char *const argv[]);

} // namespace radixo
