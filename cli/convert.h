// radixo-convert: what Radixo's window shows for each value, on the command
// line. The values come from the arguments or, without any, one a line from
// standard input; standard output gets the results, standard error the
// values refused and the rounding notes.
#pragma once

#include <string>
#include <vector>

namespace radixo::cli {

// Runs the program on its arguments (UTF-8, the program's name not among
// them) and returns its exit status: 0 when every value was shown, 1 when
// a value was refused or the input or output failed, 2 for a wrong
// command line.
int Run(const std::vector<std::string> &arguments);

} // namespace radixo::cli
