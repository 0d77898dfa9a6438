// radixo's command line with a value: which arguments are the value and
// which are left to the toolkit, and the window that opens with it, driven
// on the offscreen platform and held against the same text pasted with the
// keyboard into the same input of a second window.
#include "app/command_line.h"
#include "main_window/main_window.h"
#include "main_window/status_line_p.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QList>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// Builds a command line for each table row, lets the program's own functions read it, and compares
// what they take and what they leave. Arguments supplies an argc and argv that TakeStartValue can
// shorten in place, and its Rest() then shows what remains. For the window tests the taken value
// goes to PasteStartValue, and SeenIn copies the focused input, the results and the status into a
// Seen. A second window gets the same text by key press, and its Seen has to equal the first.
// SeenIn depends on keyboard focus, so a window has to be active before it is filled or read.
Q_DECLARE_METATYPE(radixo::InputKind)

namespace {

// An argv as main() gets it, in the system's 8-bit encoding (UTF-8 on
// Linux, the ANSI code page on Windows): the program's name first, a null
// pointer last.
class Arguments {
public:
    // Fills storage_ completely before taking a pointer: a growing vector moves its strings, and a
    // short string can keep its characters inside the object, so pointers taken earlier would
    // dangle.
    explicit Arguments(const QStringList &arguments)
    {
        storage_.push_back("radixo");
        for (const QString &argument : arguments)
            storage_.push_back(argument.toLocal8Bit().toStdString());
        for (std::string &argument : storage_)
            pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
        // Counts the program's name but not the closing null: for "--hex" "41" argc_ is 3 and
        // pointers_ has 4 entries.
        argc_ = static_cast<int>(storage_.size());
    }

    // A reference, so that TakeStartValue can lower the count that Rest() and the null check read
    // afterwards.
    int &argc() { return argc_; }
    char **argv() { return pointers_.data(); }

    // What is left after the program's name.
    QStringList Rest() const
    {
        // Reads through pointers_ up to argc_, not through storage_, which still holds the
        // arguments already taken out.
        QStringList rest;
        for (int i = 1; i < argc_; ++i)
            rest.append(QString::fromLocal8Bit(pointers_[static_cast<std::size_t>(i)]));
        return rest;
    }

private:
    // Owns the characters that pointers_ points to, so it must not change after the constructor.
    std::vector<std::string> storage_;
    std::vector<char *> pointers_;
    int argc_ = 0;
};

// Holds copies of the texts, so the first window's state can still be compared after that window
// is closed.
struct Seen {
    QString input; // the text of the input that has the focus
    QString focus; // which input has it
    QStringList results; // Edit2, Edit4, Edit6, Edit8, Edit10
    QString status;
};

Seen SeenIn(const TForm1 &form)
{
    // Asks the application, not the form. Without a focused widget both input and focus stay
    // empty; a focused widget that is no line edit leaves only its name.
    const QWidget *focus = QApplication::focusWidget();
    const auto *input = qobject_cast<const QLineEdit *>(focus);
    return {input ? input->text() : QString(), focus ? focus->objectName() : QString(),
            {form.Edit2->text(), form.Edit4->text(), form.Edit6->text(), form.Edit8->text(), form.Edit10->text()},
            form.Panel1->text()};
}

} // namespace

class StartValueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(u"Radixo"_s); }

    // QTest pairs slots by name: the one ending in _data runs first, and the slot without the
    // ending runs once for each of its rows.
    void takesTheValueOut_data();
    void takesTheValueOut();
    void aKindWithoutValueIsAnError_data();
    void aKindWithoutValueIsAnError();
    void opensWithTheValueAsPasted_data();
    void opensWithTheValueAsPasted();
};

void StartValueTest::takesTheValueOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("taken");
    // QTest keeps column values as metatypes, which is why InputKind is declared as one above.
    QTest::addColumn<radixo::InputKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rest");

    using radixo::InputKind;
    QTest::newRow("hex, the toolkit's options after it")
        << QStringList{u"--hex"_s, u"41"_s, u"-platform"_s, u"offscreen"_s} << true << InputKind::Hexadecimal
        << u"41"_s << QStringList{u"-platform"_s, u"offscreen"_s};
    QTest::newRow("a bare value is decimal") << QStringList{u"65"_s} << true << InputKind::Decimal << u"65"_s
                                             << QStringList{};
    QTest::newRow("after -- a value may begin with -")
        << QStringList{u"--"_s, u"-5"_s} << true << InputKind::Decimal << u"-5"_s << QStringList{};
    QTest::newRow("a text that looks like a toolkit option")
        << QStringList{u"--text"_s, u"-stylesheet=x.qss"_s} << true << InputKind::Text << u"-stylesheet=x.qss"_s
        << QStringList{};
    QTest::newRow("binary") << QStringList{u"--binary"_s, u"101"_s} << true << InputKind::Binary << u"101"_s
                            << QStringList{};
    QTest::newRow("octal") << QStringList{u"--octal"_s, u"7"_s} << true << InputKind::Octal << u"7"_s
                           << QStringList{};
    QTest::newRow("decimal named") << QStringList{u"--decimal"_s, u"7"_s} << true << InputKind::Decimal << u"7"_s
                                   << QStringList{};
    // Where nothing is taken, kind and text are only fillers: the test compares them only when
    // there is a value.
    QTest::newRow("the toolkit's options alone")
        << QStringList{u"-platform"_s, u"offscreen"_s} << false << InputKind::Decimal << QString()
        << QStringList{u"-platform"_s, u"offscreen"_s};
    QTest::newRow("none") << QStringList{} << false << InputKind::Decimal << QString() << QStringList{};
    QTest::newRow("a kind option further on is the toolkit's")
        << QStringList{u"-reverse"_s, u"--hex"_s, u"41"_s} << false << InputKind::Decimal << QString()
        << QStringList{u"-reverse"_s, u"--hex"_s, u"41"_s};
}

void StartValueTest::takesTheValueOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, taken);
    QFETCH(radixo::InputKind, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, rest);

    Arguments argv(arguments);
    // An empty answer means that the program goes on to open its window. This is asked first,
    // while the arguments are still complete.
    QVERIFY(!radixo::AnswerCommandLine(argv.argc(), argv.argv()).has_value());
    const std::optional<radixo::StartValue> value = radixo::TakeStartValue(argv.argc(), argv.argv());
    QCOMPARE(value.has_value(), taken);
    if (value) {
        QCOMPARE(value->kind, kind);
        QCOMPARE(QString::fromLocal8Bit(value->text), text);
    }
    QCOMPARE(argv.Rest(), rest);
    // The list must end at the new count too: when two of five arguments are taken, argv[3] has to
    // be null, not just the old argv[5].
    QCOMPARE(argv.argv()[argv.argc()], nullptr);
}

void StartValueTest::aKindWithoutValueIsAnError_data()
{
    QTest::addColumn<QString>("option");
    // The bare "--" belongs here as well, since it also announces a value that does not follow.
    for (const char *option : {"--decimal", "--binary", "--octal", "--hex", "--text", "--"})
        QTest::newRow(option) << QString::fromLatin1(option);
}

// The program does not start: it says so and exits with 2.
void StartValueTest::aKindWithoutValueIsAnError()
{
    QFETCH(QString, option);
    Arguments argv({option});
    QCOMPARE(radixo::AnswerCommandLine(argv.argc(), argv.argv()), std::optional<int>(2));
}

void StartValueTest::opensWithTheValueAsPasted_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The object name of the line edit that should have the focus; the second half of the test
    // finds its field by it.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shownInput");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("status");

    // Five empty texts, not an empty list, because SeenIn returns five results even for an
    // untouched window.
    const QStringList none{QString(), QString(), QString(), QString(), QString()};
    QTest::newRow("hex") << QStringList{u"--hex"_s, u"41"_s} << u"Edit7"_s << u"41"_s
                         << QStringList{u"65"_s, u"01000001"_s, u"101"_s, u"41"_s, u"A"_s}
                         << u" Enter hexadecimal (0..F) ..."_s;
    QTest::newRow("hex in capitals as it arrives")
        << QStringList{u"--hex"_s, u"ff"_s} << u"Edit7"_s << u"FF"_s
        << QStringList{u"255"_s, u"11111111"_s, u"377"_s, u"FF"_s, u"\u00FF"_s} << u" Enter hexadecimal (0..F) ..."_s;
    // Only the decimal result repeats the zeros as given; the others come from the value 7, with
    // the binary one filled up to four digits.
    QTest::newRow("decimal with leading zeros")
        << QStringList{u"007"_s} << u"Edit1"_s << u"007"_s
        << QStringList{u"007"_s, u"0111"_s, u"7"_s, u"7"_s, u"BEL, bell (signal)"_s} << u" Enter decimal (0..9) ..."_s;
    QTest::newRow("binary") << QStringList{u"--binary"_s, u"101"_s} << u"Edit3"_s << u"101"_s
                            << QStringList{u"5"_s, u"0101"_s, u"5"_s, u"5"_s, u"ENQ, enquiry"_s}
                            << u" Enter binary (0..1) ..."_s;
    QTest::newRow("octal") << QStringList{u"--octal"_s, u"777"_s} << u"Edit5"_s << u"777"_s
                           << QStringList{u"511"_s, u"000111111111"_s, u"777"_s, u"1FF"_s,
                                          u" Unable to show this as ASCII!"_s}
                           << u" Enter octal (0..7) ..."_s;
    // Each character gives its own code and a dot: "a" is 97, the blank 32 and the last letter
    // 200, which is 310 in octal and C8 in hexadecimal.
    QTest::newRow("text beyond ASCII")
        << QStringList{u"--text"_s, u"a \u00C8"_s} << u"Edit9"_s << u"a \u00C8"_s
        << QStringList{u"97.32.200."_s, u"01100001.00100000.11001000."_s, u"141.40.310."_s, u"61.20.C8."_s,
                       u"a \u00C8"_s}
        << u" Enter one or more ASCII-character ..."_s;
    // Refused as a paste is: the input emptied, the results as they were.
    QTest::newRow("wrong decimal") << QStringList{u"12a"_s} << u"Edit1"_s << QString() << none
                                   << u" Wrong input or this value is too big!"_s;
    // The reader's weight is multiplied by 16 for each digit, and 16^4096 is 2^16384, just past
    // the 80-bit format; 4095 digits still fit.
    QTest::newRow("hex longer than its base reads")
        << QStringList{u"--hex"_s, QString(4096, u'F')} << u"Edit7"_s << QString() << none
        << u" Wrong input or this value is too big!"_s;
    QTest::newRow("text too long") << QStringList{u"--text"_s, QString(TForm1::kLongestText + 1, u'x')} << u"Edit9"_s
                                   << QString() << none << TForm1::TooLongText();
}

void StartValueTest::opensWithTheValueAsPasted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, shownInput);
    QFETCH(QStringList, results);
    QFETCH(QString, status);

    // As radixo's main() does it.
    Arguments argv(arguments);
    const std::optional<radixo::StartValue> value = radixo::TakeStartValue(argv.argc(), argv.argv());
    QVERIFY(value.has_value());
    TForm1 started;
    QVERIFY(QTest::qWaitForWindowActive(&started));
    radixo::PasteStartValue(started, *value);
    const Seen seen = SeenIn(started);
    QCOMPARE(seen.focus, input);
    QCOMPARE(seen.input, shownInput);
    QCOMPARE(seen.results, results);
    QCOMPARE(seen.status, status);
    // Closed before the second window opens, so that the focus read next belongs to that one.
    started.close();

    // The same text pasted with Ctrl+V into the same input of a new window.
    TForm1 pasted;
    QVERIFY(QTest::qWaitForWindowActive(&pasted));
    auto *field = pasted.findChild<QLineEdit *>(input);
    QVERIFY(field);
    field->setFocus();
    // The last argument has to be the value itself, so a row here cannot carry toolkit options
    // after it.
    QApplication::clipboard()->setText(arguments.last());
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    const Seen byKeyboard = SeenIn(pasted);
    // The first window has already matched the table, so equality with it holds the keyboard paste
    // to the same expectations.
    QCOMPARE(byKeyboard.focus, seen.focus);
    QCOMPARE(byKeyboard.input, seen.input);
    QCOMPARE(byKeyboard.results, seen.results);
    QCOMPARE(byKeyboard.status, seen.status);
}

QTEST_MAIN(StartValueTest)
#include "start_value_test.moc"
