// How radixo-convert lays out what the window shows for one value: five
// named lines, or one JSON object a line; and the value as a message on
// standard error names it. Every text given out is valid UTF-8: a byte
// sequence that is not UTF-8 (only a value the user gave can hold one)
// comes out as U+FFFD, one for each maximal ill-formed part, as Unicode
// recommends.
#pragma once

#include "results/results.h"

#include <string>
#include <string_view>

namespace radixo::cli {

// The five result lines of a value of `kind`, "decimal      65" and so on,
// the results starting in one column; a field that is empty gives its name
// alone. Each line reads back whole: a backslash is written \\, and a
// control character (C0, DEL, C1) or one that shows as nothing or as a
// blank other than the space as \uXXXX, as in a JSON string. The ASCII
// result of a number of 256 or more, the status text kNoAscii, stands
// without its leading blank, in the column of the others.
void AppendPlain(std::string &out, InputKind kind, const Shown &shown);

// {"value": V, "decimal": ..., "ascii": ..., "status": S} for a value shown,
// {"value": V, "error": S} for one refused, and a line end. Quotes,
// backslashes and the control characters C0, DEL and C1 are escaped.
// A value longer than kRefusedBeyond bytes, which every kind refuses on its
// length alone, is named by the whole characters within its first
// kRefusedBeyond bytes, and "value_cut": true follows it: a stream keeps no
// more of a line, and the value reads the same however it arrived.
void AppendJson(std::string &out, std::string_view value, const Shown &shown);

// The value as a message names it, escaped as the plain lines are, so that
// a value cannot send a terminal an escape sequence and no character of it
// passes unseen: at most kNamedCharacters characters of it, and "..." after
// them where it goes on.
inline constexpr std::size_t kNamedCharacters = 40;
void AppendNamed(std::string &out, std::string_view value);

} // namespace radixo::cli
