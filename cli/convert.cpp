#include "cli/convert.h"

#include "cli/report.h"
#include "cli/standard_streams.h"
#include "results/results.h"
#include "results/status_texts.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

namespace radixo::cli {

namespace {

constexpr std::string_view kProgram = "radixo-convert";

constexpr std::string_view kUsageLine =
    "Usage: radixo-convert [--decimal | --binary | --octal | --hex | --text] [--json] [VALUE ...]\n";

#ifdef _WIN32
#define RADIXO_HELP_SLASH "  /?          the same, as Windows programs take it\n"
#else
#define RADIXO_HELP_SLASH ""
#endif

constexpr std::string_view kHelp =
    "Shows each VALUE as Radixo's window shows it once the value is pasted into\n"
    "the input of its kind: a number in decimal, binary, octal and hexadecimal\n"
    "and as a character, a text as the codes of all its characters. Without a\n"
    "VALUE it reads one value a line from standard input.\n"
    "\n"
    "  --decimal   the values are decimal numbers (the default)\n"
    "  --binary    the values are binary numbers\n"
    "  --octal     the values are octal numbers\n"
    "  --hex       the values are hexadecimal numbers, in capitals or not\n"
    "  --text      the values are texts\n"
    "  --json      one JSON object a line for each value, refused ones too\n"
    "  -h, --help  show this help and exit\n"
    RADIXO_HELP_SLASH
    "  --version   show the version and exit\n"
    "  --          the arguments that follow are values, even those beginning with -\n"
    "\n"
    "A value refused is named on standard error with the window's reason, and\n"
    "the exit status is then 1; a rounded value is noted there too. A wrong\n"
    "command line exits with status 2.\n";

#undef RADIXO_HELP_SLASH

// The two output streams, held and handed on in large pieces: when one has
// grown past a size, and whenever the program is about to wait for input,
// so that a user typing values sees each answer at once. A message stands
// after the results of the values before it and before those after it.
// Where both streams lead to one place (2>&1, one terminal), it is held in
// the results' own text, written through standard output. Apart, it is
// written right after the results held before it, at once; only a note
// (which a stream of long numbers has for every value) waits for the next
// write of the results where no one sees both streams as they come, so
// that notes keep the speed of held writes.
class Outputs {
public:
    Outputs() : lead_(WhereOutputsLead()) {}

    std::string &Results() { return results_; }

    // Called after a whole value's results have been added.
    void ResultsAdded()
    {
        if (results_.size() >= kFlushSize)
            Flush();
    }

    // One or more lines for standard error, after the results added so far;
    // a note may wait where no one sees it wait.
    void Message(std::string_view lines, bool note)
    {
        if (lead_ == OutputsLead::ToOnePlace) {
            results_ += lines;
            ResultsAdded();
            return;
        }
        messages_ += lines;
        if (!note || lead_ == OutputsLead::ApartReadAsWritten || messages_.size() >= kFlushSize)
            Flush();
    }

    void Flush()
    {
        if (!results_.empty() && !Failed()) {
            if (!WriteAll(OutputStream::Output, results_, &failure_) && failure_.empty())
                failure_ = "write error";
        }
        results_.clear();
        if (!messages_.empty() && !errorFailed_) {
            std::string reason; // nowhere to say it
            errorFailed_ = !WriteAll(OutputStream::Error, messages_, &reason);
        }
        messages_.clear();
    }

    // Whether standard output failed, and the system's reason.
    bool Failed() const { return !failure_.empty(); }
    const std::string &Failure() const { return failure_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    const OutputsLead lead_;
    std::string results_;
    std::string messages_; // apart only
    std::string failure_;
    bool errorFailed_ = false;
};

struct Request {
    InputKind kind = InputKind::Decimal;
    std::string_view kindOption; // the option that gave the kind, if any
    bool json = false;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> values;
};

// The request, or the reason the command line is wrong.
struct Parsed {
    std::optional<Request> request;
    std::string error;
};

Parsed Parse(const std::vector<std::string> &arguments)
{
    Parsed parsed;
    Request request;
    bool optionsEnded = false;
    for (const std::string &argument : arguments) {
        const std::string_view word = argument;
#ifdef _WIN32
        // Windows programs show their help for /?.
        if (!optionsEnded && word == "/?") {
            request.help = true;
            continue;
        }
#endif
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            request.values.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "--json") {
            request.json = true;
        } else if (word == "--help" || word == "-h") {
            request.help = true;
        } else if (word == "--version") {
            request.version = true;
        } else {
            const InputKindFacts *found = FactsOfOption(word);
            if (found == nullptr) {
                parsed.error = "unknown option '";
                AppendNamed(parsed.error, word);
                parsed.error += "'";
                return parsed;
            }
            if (!request.kindOption.empty() && request.kindOption != found->option) {
                parsed.error = std::string(request.kindOption) + " and " + std::string(found->option)
                    + " cannot both be given";
                return parsed;
            }
            request.kind = found->kind;
            request.kindOption = found->option;
        }
    }
    parsed.request = request;
    return parsed;
}

// Shows the values one after the other, keeping what they have in common:
// the output streams, and whether any value was refused.
class Converter {
public:
    Converter(const Request &request, Outputs &outputs) : request_(request), outputs_(outputs) {}

    void Convert(std::string_view value)
    {
        Show(request_.kind, value, shown_);
        std::string &results = outputs_.Results();
        const std::size_t held = results.size();
        try {
            LayOut(results, value);
        } catch (const std::bad_alloc &) {
            // No memory for the results of a value the rule has shown: the
            // value is refused as the rule refuses one it has no memory for,
            // with no part of its results written.
            results.resize(held);
            shown_.outcome = Shown::Outcome::Refused;
            shown_.status = FactsOf(request_.kind).no_memory;
            try {
                LayOut(results, value);
            } catch (const std::bad_alloc &) {
                results.resize(held);
                throw;
            }
        }
        outputs_.ResultsAdded();
        const bool refused = shown_.outcome == Shown::Outcome::Refused;
        if (refused || shown_.status == status::kRounding) {
            message_.assign(kProgram);
            message_ += ": ";
            AppendNamed(message_, value);
            message_ += refused ? ":" : ": note:";
            message_ += shown_.status;
            message_ += '\n';
            outputs_.Message(message_, !refused);
            refusedAny_ = refusedAny_ || refused;
        }
    }

    bool RefusedAny() const { return refusedAny_; }

private:
    void LayOut(std::string &results, std::string_view value)
    {
        if (request_.json) {
            AppendJson(results, value, shown_);
        } else if (shown_.outcome != Shown::Outcome::Refused) {
            if (shownAny_)
                results += '\n';
            AppendPlain(results, request_.kind, shown_);
            shownAny_ = true;
        }
    }

    const Request &request_;
    Outputs &outputs_;
    Shown shown_; // kept from value to value, with the storage of its texts
    std::string message_;
    bool shownAny_ = false;
    bool refusedAny_ = false;
};

// Converts every line of standard input, the last one also without a line
// end; a carriage return before the line end is dropped, and so is a byte
// order mark at the start of the input. Returns the system's reason when
// the input could not be read, and nothing otherwise. Of a line longer than
// any input that can be converted only its start is kept, which is refused
// as the whole line would be and names it alike: input without a line end,
// however long, takes no more memory than that.
std::string ConvertLines(Converter &converter, Outputs &outputs)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // One byte over the refusal's length, and room for a dropped CR and BOM.
    constexpr std::size_t kKept = kRefusedBeyond + 2 + kByteOrderMark.size();
    std::string chunk(1 << 16, '\0');
    std::string carried; // the start of a line that the next chunk ends
    const auto carry = [&](std::string_view piece) {
        carried.append(piece.substr(0, kKept - std::min(kKept, carried.size())));
    };
    std::string failure;
    bool first = true;
    const auto convertLine = [&](std::string_view line) {
        if (first && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            line.remove_prefix(kByteOrderMark.size());
        first = false;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        converter.Convert(line);
    };
    while (!outputs.Failed()) {
        outputs.Flush();
        const std::size_t got = ReadInput(chunk.data(), chunk.size(), &failure);
        if (got == 0)
            break;
        std::string_view data(chunk.data(), got);
        for (std::size_t end = data.find('\n'); end != std::string_view::npos; end = data.find('\n')) {
            if (carried.empty()) {
                convertLine(data.substr(0, end));
            } else {
                carry(data.substr(0, end));
                convertLine(carried);
                carried.clear();
            }
            data.remove_prefix(end + 1);
        }
        carry(data);
    }
    if (!carried.empty() && !outputs.Failed())
        convertLine(carried);
    return failure;
}

// "radixo-convert: standard output: No space left on device"
std::string StreamFailure(std::string_view stream, std::string_view reason)
{
    return std::string(kProgram) + ": " + std::string(stream) + ": " + std::string(reason) + "\n";
}

// The help or the version on standard output.
int Answer(std::string_view text)
{
    std::string reason;
    if (WriteAll(OutputStream::Output, text, &reason))
        return 0;
    WriteAll(OutputStream::Error, StreamFailure("standard output", reason), &reason);
    return 1;
}

constexpr std::string_view kOutOfMemory = "radixo-convert: out of memory\n";

int RunRequest(const Request &request)
{
    if (request.help)
        return Answer(std::string(kUsageLine) + std::string(kHelp));
    if (request.version)
        return Answer(std::string(kProgram) + " " RADIXO_VERSION "\n");

    Outputs outputs;
    Converter converter(request, outputs);
    std::string readFailure;
    try {
        if (request.values.empty()) {
            readFailure = ConvertLines(converter, outputs);
        } else {
            for (const std::string_view value : request.values)
                converter.Convert(value);
        }
    } catch (const std::bad_alloc &) {
        // What is held of the values before is still written.
        outputs.Flush();
        std::string reason;
        WriteAll(OutputStream::Error, kOutOfMemory, &reason);
        return 1;
    }
    if (!readFailure.empty())
        outputs.Message(StreamFailure("standard input", readFailure), false);
    outputs.Flush();
    if (outputs.Failed()) {
        std::string reason;
        WriteAll(OutputStream::Error, StreamFailure("standard output", outputs.Failure()), &reason);
    }
    return converter.RefusedAny() || !readFailure.empty() || outputs.Failed() ? 1 : 0;
}

} // namespace

int Run(const std::vector<std::string> &arguments)
{
    std::string reason;
    try {
        const Parsed parsed = Parse(arguments);
        if (!parsed.request) {
            WriteAll(OutputStream::Error,
                     std::string(kProgram) + ": " + parsed.error + "\n" + std::string(kUsageLine)
                         + "Try 'radixo-convert --help' for more.\n",
                     &reason);
            return 2;
        }
        return RunRequest(*parsed.request);
    } catch (const std::bad_alloc &) {
        WriteAll(OutputStream::Error, kOutOfMemory, &reason);
    } catch (const std::exception &failure) {
        WriteAll(OutputStream::Error, std::string(kProgram) + ": " + failure.what() + "\n", &reason);
    }
    return 1;
}

} // namespace radixo::cli
