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

// The five result lines of a value, "decimal      65" and so on, the names
// in one column; a field that is empty gives its name alone. A control
// character (C0, DEL, C1) is written as \u00XX, as in JSON.
void AppendPlain(std::string &out, const Shown &shown);

// {"value": V, "decimal": ..., "ascii": ..., "status": S} for a value shown,
// {"value": V, "error": S} for one refused, and a line end. Quotes,
// backslashes and the control characters C0, DEL and C1 are escaped.
void AppendJson(std::string &out, std::string_view value, const Shown &shown);

// The value as a message names it: at most kNamedCharacters characters of
// it, and "..." where it goes on; a control character (C0, DEL, C1) as
// \u00XX, so that a value cannot send a terminal an escape sequence.
inline constexpr std::size_t kNamedCharacters = 40;
void AppendNamed(std::string &out, std::string_view value);

// text as valid UTF-8 (see above), otherwise unchanged.
void AppendValidUtf8(std::string &out, std::string_view text);

} // namespace radixo::cli
