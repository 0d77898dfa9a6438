#include "app/command_line.h"

#include "main_window/main_window.h"

#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace radixo {

namespace {

constexpr const char kUsage[] =
    "Usage: radixo [--help | --version]\n"
    "       radixo [--decimal | --binary | --octal | --hex | --text] VALUE\n"
    "Converts whole numbers between decimal, binary, octal and hexadecimal,\n"
    "and texts to their character codes, in a window, as you type.\n"
    "With a VALUE the window opens with it in the input of its kind, as if\n"
    "it had been pasted there.\n"
    "The same results in a console or for a script: radixo-convert --help.\n"
    "\n"
    "  --decimal  VALUE is a decimal number (the default)\n"
    "  --binary   VALUE is a binary number\n"
    "  --octal    VALUE is an octal number\n"
    "  --hex      VALUE is a hexadecimal number, in capitals or not\n"
    "  --text     VALUE is a text\n"
    "  --         the VALUE that follows is a decimal number, even one beginning with -\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

int Answer(const char *text)
{
#ifdef _WIN32
    // A console does not wait for a window program: what it wrote there
    // would come after the next prompt. A file or a pipe gets the answer
    // (its reader waits for it); anywhere else a box shows it.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type = out == nullptr || out == INVALID_HANDLE_VALUE ? FILE_TYPE_UNKNOWN : GetFileType(out);
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) {
        MessageBoxA(nullptr, text, "Radixo", MB_OK | MB_ICONINFORMATION);
        return EXIT_SUCCESS;
    }
#endif
    // A full disk or a closed pipe is no answer: say so in the exit code.
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const argv[])
{
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0)
        return Answer(kUsage);
    if (std::strcmp(argv[1], "--version") == 0)
        return Answer("radixo " RADIXO_VERSION "\n");
    const bool kindOption = FactsOfOption(argv[1]) != nullptr;
    if ((kindOption || std::strcmp(argv[1], "--") == 0) && (argc < 3 || argv[2] == nullptr)) {
        std::fprintf(stderr, "radixo: %s needs a value\nTry 'radixo --help'.\n", argv[1]);
        return 2;
    }
    return std::nullopt;
}

std::optional<StartValue> TakeStartValue(int &argc, char *argv[])
{
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    int taken = 1;
    StartValue value;
    if (const InputKindFacts *option = FactsOfOption(argv[1])) {
        value.kind = option->kind;
        taken = 2;
    } else if (std::strcmp(argv[1], "--") == 0) {
        taken = 2;
    } else if (argv[1][0] == '-') {
        return std::nullopt;
    }
    if (argc <= taken || argv[taken] == nullptr)
        return std::nullopt;
    value.text = argv[taken];
    for (int i = taken + 1; i <= argc; ++i) // argv[argc] is the null pointer
        argv[i - taken] = argv[i];
    argc -= taken;
    return value;
}

void PasteStartValue(TForm1 &window, const StartValue &value)
{
    QLineEdit *input = window.Edit1;
    switch (value.kind) {
    case InputKind::Decimal: input = window.Edit1; break;
    case InputKind::Binary: input = window.Edit3; break;
    case InputKind::Octal: input = window.Edit5; break;
    case InputKind::Hexadecimal: input = window.Edit7; break;
    case InputKind::Text: input = window.Edit9; break;
    }
    input->setFocus();
    // What QLineEdit's paste does with the clipboard's text, which stays
    // the user's.
    input->insert(QString::fromLocal8Bit(value.text));
}

} // namespace radixo
