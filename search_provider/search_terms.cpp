#include "search_provider/search_terms.h"

#include "results/status_texts.h"

#include <array>
#include <cstddef>

namespace radixo::search {

namespace {

bool AllDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

// An input kind in the ids under the name of its command-line option, as
// radixo and radixo-convert name it, without the "--": "hex".
std::string_view NameOf(const InputKindFacts &facts)
{
    std::string_view name = facts.option;
    name.remove_prefix(2);
    return name;
}

// The window's five results, in the window's order, each under the caption
// of its row's mode button.
struct Field {
    std::string_view name; // in the ids
    std::string_view caption;
    std::string Shown::*text;
};
constexpr std::array<Field, 5> kFields{{
    {"decimal", "Decimal", &Shown::decimal},
    {"binary", "Binary", &Shown::binary},
    {"octal", "Octal", &Shown::octal},
    {"hexadecimal", "Hex", &Shown::hexadecimal},
    {"ascii", "ASCII", &Shown::ascii},
}};

// An id is "<field>:<kind>:<input>", "binary:hex:41": readable in a log,
// and the input, which may hold ":" itself, last.
std::string IdOf(const Field &field, const Term &term)
{
    std::string id(field.name);
    id += ':';
    id += NameOf(FactsOf(term.kind));
    id += ':';
    id += term.input;
    return id;
}

// GetResultMetas asks for the five lines of one term at once, and a term
// of several thousand digits takes a while to convert: the last one is kept.
const Shown &ShownFor(const Term &term)
{
    static Term last;
    static Shown shown;
    static bool valid = false;
    if (!valid || last.kind != term.kind || last.input != term.input) {
        Show(term.kind, term.input, shown);
        last = term;
        valid = true;
    }
    return shown;
}

std::string TrimmedStatus(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return std::string(text);
}

Found FoundIn(const Shown &shown, const Field &field, const Term &term)
{
    Found found;
    found.id = IdOf(field, term);
    found.name = shown.*field.text;
    // The number's ASCII result beyond 255 is a message of the window's,
    // which begins with a blank as its status texts do. A text's ASCII
    // result is the text, whatever it says.
    if (term.kind != InputKind::Text && found.name == status::kNoAscii)
        found.name = TrimmedStatus(found.name);
    found.description = field.caption;
    if (shown.status == status::kRounding) {
        found.description += ": ";
        found.description += TrimmedStatus(shown.status);
    }
    return found;
}

} // namespace

std::optional<Term> ReadTerm(std::string_view term)
{
    if (AllDigits(term))
        return Term{InputKind::Decimal, std::string(term)};
    if (term.size() > 2 && term[0] == '0') {
        switch (term[1]) {
        case 'x':
        case 'X': return Term{InputKind::Hexadecimal, std::string(term.substr(2))};
        case 'b':
        case 'B': return Term{InputKind::Binary, std::string(term.substr(2))};
        case 'o':
        case 'O': return Term{InputKind::Octal, std::string(term.substr(2))};
        default: break;
        }
    }
    if (term.size() > 2 && (term.front() == '\'' || term.front() == '"') && term.back() == term.front())
        return Term{InputKind::Text, std::string(term.substr(1, term.size() - 2))};
    return std::nullopt;
}

std::vector<Found> Find(std::string_view text)
{
    const std::optional<Term> term = ReadTerm(text);
    if (!term)
        return {};
    const Shown &shown = ShownFor(*term);
    if (shown.outcome != Shown::Outcome::Converted)
        return {};
    std::vector<Found> lines;
    for (const Field &field : kFields)
        lines.push_back(FoundIn(shown, field, *term));
    return lines;
}

std::optional<Term> TermOfId(std::string_view id)
{
    const std::size_t first = id.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = id.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view kind = id.substr(first + 1, second - first - 1);
    for (const InputKindFacts &entry : kInputKinds) {
        if (NameOf(entry) == kind)
            return Term{entry.kind, std::string(id.substr(second + 1))};
    }
    return std::nullopt;
}

std::optional<Found> FoundById(std::string_view id)
{
    const std::optional<Term> term = TermOfId(id);
    if (!term)
        return std::nullopt;
    const std::string_view fieldName = id.substr(0, id.find(':'));
    for (const Field &field : kFields) {
        if (field.name != fieldName)
            continue;
        const Shown &shown = ShownFor(*term);
        if (shown.outcome != Shown::Outcome::Converted)
            return std::nullopt;
        return FoundIn(shown, field, *term);
    }
    return std::nullopt;
}

std::vector<std::string> WindowArguments(const Term &term)
{
    return {std::string(FactsOf(term.kind).option), term.input};
}

} // namespace radixo::search
