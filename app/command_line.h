// The program's command line: the two questions every program on a PATH
// answers without starting up, --help and --version, asked before the
// window toolkit starts, so that they need no display; and a value that
// the window opens with, in the input of its kind.
#pragma once

#include "results/results.h"

#include <optional>
#include <string>

class TForm1;

namespace radixo {

// Where the first argument is --help or --version, prints the usage or
// "radixo <major>.<minor>.<patch>" on stdout and returns the exit code: 0,
// or 1 where stdout could not take the answer. On Windows only a file or a
// pipe takes it; started from a console, which does not wait for a window
// program, the answer shows in a message box. For a kind option or "--"
// without its value, says so on stderr and returns 2. Returns nothing for
// any other command line, which the program then starts with.
std::optional<int> AnswerCommandLine(int argc, const char *const argv[]);

// A value to open the window with, in the input of its kind.
struct StartValue {
    InputKind kind = InputKind::Decimal;
    std::string text; // as the command line gave it (the system's 8-bit encoding)
};

// The value that the first arguments give, taken out of argv so that the
// toolkit, which reads its own options from what is left, never sees it:
//   --decimal|--binary|--octal|--hex|--text VALUE, -- VALUE (decimal), or
//   VALUE (decimal) where it does not begin with "-".
// Nothing, and argv as it was, for any other command line.
std::optional<StartValue> TakeStartValue(int &argc, char *argv[]);

// Puts the value into the input of its kind as a paste would: the input gets
// the focus, which selects its text, and the value takes the selection's
// place, so that the input's change handler converts it or refuses it as
// it would a pasted one.
void PasteStartValue(TForm1 &window, const StartValue &value);

} // namespace radixo
