#include "cli/convert.h"

#include "cli/report.h"
#include "cli/standard_streams.h"
#include "results/results.h"
#include "results/status_texts.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <optional>
#include <string_view>

namespace radixo::cli {

namespace {

constexpr std::string_view kProgram = "radixo-convert";

constexpr std::string_view kUsageLine =
    "Usage: radixo-convert [--decimal | --binary | --octal | --hex | --text] [--json] [VALUE ...]\n";

constexpr std::string_view kHelp =
    "Shows each VALUE as Radixo's window shows it once the value is pasted into\n"
    "the input of its kind: a number in decimal, binary, octal and hexadecimal\n"
    "and as a character, a text as the codes of all its characters. Without a\n"
    "VALUE it reads one value a line from standard input.\n"
    "\n"
    "  --decimal  the values are decimal numbers (the default)\n"
    "  --binary   the values are binary numbers\n"
    "  --octal    the values are octal numbers\n"
    "  --hex      the values are hexadecimal numbers, in capitals or not\n"
    "  --text     the values are texts\n"
    "  --json     one JSON object a line for each value\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         the arguments that follow are values, even those beginning with -\n"
    "\n"
    "A value refused is named on standard error with the window's reason, and\n"
    "the exit status is then 1; a rounded value is noted there too. A wrong\n"
    "command line exits with status 2.\n";

struct KindOption {
    std::string_view option;
    InputKind kind;
};

constexpr std::array<KindOption, 5> kKindOptions = {{
    {"--decimal", InputKind::Decimal},
    {"--binary", InputKind::Binary},
    {"--octal", InputKind::Octal},
    {"--hex", InputKind::Hexadecimal},
    {"--text", InputKind::Text},
}};

// Text held for one standard stream and handed on in large pieces: when it
// has grown past a size, and whenever the program is about to wait for
// input, so that a user typing values sees each answer at once.
class Buffered {
public:
    explicit Buffered(OutputStream stream) : stream_(stream) {}

    std::string &Text() { return text_; }

    // Called after a whole value's text has been added.
    void Added()
    {
        if (text_.size() >= kFlushSize)
            Flush();
    }

    void Flush()
    {
        if (!failed_ && !text_.empty())
            failed_ = !WriteAll(stream_, text_);
        text_.clear();
    }

    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    OutputStream stream_;
    std::string text_;
    bool failed_ = false;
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
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            request.values.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "--json") {
            request.json = true;
        } else if (word == "--help") {
            request.help = true;
        } else if (word == "--version") {
            request.version = true;
        } else {
            const KindOption *found = nullptr;
            for (const KindOption &kind : kKindOptions) {
                if (word == kind.option)
                    found = &kind;
            }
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
    Converter(const Request &request, Buffered &output, Buffered &error)
        : request_(request), output_(output), error_(error)
    {
    }

    void Convert(std::string_view value)
    {
        Show(request_.kind, value, shown_);
        const Shown &shown = shown_;
        const bool refused = shown.outcome == Shown::Outcome::Refused;
        if (request_.json) {
            AppendJson(output_.Text(), value, shown);
        } else if (!refused) {
            if (shownAny_)
                output_.Text() += '\n';
            AppendPlain(output_.Text(), shown);
            shownAny_ = true;
        }
        output_.Added();
        if (refused || shown.status == status::kRounding) {
            std::string &message = error_.Text();
            message += kProgram;
            message += ": ";
            AppendNamed(message, value);
            message += refused ? ":" : ": note:";
            message += shown.status;
            message += '\n';
            error_.Added();
            refusedAny_ = refusedAny_ || refused;
        }
    }

    bool RefusedAny() const { return refusedAny_; }

private:
    const Request &request_;
    Buffered &output_;
    Buffered &error_;
    Shown shown_; // kept from value to value, with the storage of its texts
    bool shownAny_ = false;
    bool refusedAny_ = false;
};

// Converts every line of standard input, the last one also without a line
// end; a carriage return before the line end is dropped. False when the
// input could not be read. Of a line longer than any input that can be
// converted only its start is kept, which is refused as the whole line
// would be and names it alike: input without a line end, however long,
// takes no more memory than that.
bool ConvertLines(Converter &converter, Buffered &output, Buffered &error)
{
    // One byte over the refusal's length, and one more for a dropped CR.
    constexpr std::size_t kKept = kRefusedBeyond + 2;
    std::string chunk(1 << 16, '\0');
    std::string carried; // the start of a line that the next chunk ends
    const auto carry = [&](std::string_view piece) {
        carried.append(piece.substr(0, kKept - std::min(kKept, carried.size())));
    };
    bool failed = false;
    const auto convertLine = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        converter.Convert(line);
    };
    while (!output.Failed()) {
        output.Flush();
        error.Flush();
        const std::size_t got = ReadInput(chunk.data(), chunk.size(), &failed);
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
    if (!carried.empty() && !output.Failed())
        convertLine(carried);
    return !failed;
}

int Answer(std::string_view text)
{
    return WriteAll(OutputStream::Output, text) ? 0 : 1;
}

int RunRequest(const Request &request)
{
    if (request.help)
        return Answer(std::string(kUsageLine) + std::string(kHelp));
    if (request.version)
        return Answer(std::string(kProgram) + " " RADIXO_VERSION "\n");

    Buffered output(OutputStream::Output);
    Buffered error(OutputStream::Error);
    Converter converter(request, output, error);
    bool readFailed = false;
    if (request.values.empty()) {
        readFailed = !ConvertLines(converter, output, error);
    } else {
        for (const std::string_view value : request.values)
            converter.Convert(value);
    }
    output.Flush();
    std::string &message = error.Text();
    if (readFailed)
        message += std::string(kProgram) + ": the standard input could not be read\n";
    if (output.Failed())
        message += std::string(kProgram) + ": the standard output could not be written\n";
    error.Flush();
    return converter.RefusedAny() || readFailed || output.Failed() ? 1 : 0;
}

} // namespace

int Run(const std::vector<std::string> &arguments)
{
    try {
        const Parsed parsed = Parse(arguments);
        if (!parsed.request) {
            WriteAll(OutputStream::Error, std::string(kProgram) + ": " + parsed.error + "\n" + std::string(kUsageLine)
                         + "Try 'radixo-convert --help' for more.\n");
            return 2;
        }
        return RunRequest(*parsed.request);
    } catch (const std::bad_alloc &) {
        WriteAll(OutputStream::Error, std::string(kProgram) + ": out of memory\n");
    } catch (const std::exception &failure) {
        WriteAll(OutputStream::Error, std::string(kProgram) + ": " + failure.what() + "\n");
    }
    return 1;
}

} // namespace radixo::cli
