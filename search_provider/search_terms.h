// What the desktop's search field asks of Radixo, and what it gets: a term
// read as a value of one of the window's input kinds, the window's results
// for it, and the result ids by which the shell names them back. No D-Bus
// and no toolkit here: the service (search_service.h) lays this out for
// each shell.
#pragma once

#include "results/results.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radixo::search {

// A value for one of the window's inputs, as it would be pasted there.
struct Term {
    InputKind kind = InputKind::Decimal;
    std::string input; // UTF-8
};

// The value a search term stands for, or nothing for any other term:
//   "65"          -> Decimal "65" (digits alone; leading zeros kept)
//   "0x41" "0X41" -> Hexadecimal "41"; 0b/0B binary, 0o/0O octal
//   "'Hi'" "\"Hi\"" -> Text "Hi" (the text between a pair of the same quote)
//   "", "0x", "''", "12a", "Hi", "-5", "+5", "0d12" -> nothing
// Whether the rule takes the value stands in Find(), not here. The whole
// term is read as it stands; the caller trims it.
std::optional<Term> ReadTerm(std::string_view term);

// One line of the search's answer.
struct Found {
    std::string id;          // names this line back, see TermOfId()
    std::string name;        // a result's text as the window shows it; the number's
                             // ASCII result from 256 on, a message, without its leading blank
    std::string description; // which result it is: the window's caption of its row
};

// The window's five results for the term, decimal, binary, octal,
// hexadecimal and ASCII, one line each; nothing where the rule refuses the
// value or the term is no value at all. A number whose decimal result has
// 20 or more characters carries the window's rounding warning in every
// description.
std::vector<Found> Find(std::string_view term);

// The line that an id of Find() names, worked out again from the id alone,
// so that a line can be shown after the program has ended and started anew
// between the search and the question; nothing for an id that Find() would
// not give.
std::optional<Found> FoundById(std::string_view id);

// The value that an id of Find() stands for.
std::optional<Term> TermOfId(std::string_view id);

// The arguments of radixo that open the window with the term's value in its
// input: {"--hex", "41"}. The option comes first, so that a value beginning
// with "-" is never taken for one.
std::vector<std::string> WindowArguments(const Term &term);

} // namespace radixo::search
