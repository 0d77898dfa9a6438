// Live conversion, driven through the real window on the offscreen platform:
// pasting or typing into the inputs, the mode buttons, the rounding warning,
// wrong input, and the results' hints.
#include "main_window/main_window.h"
#include "main_window/status_line_p.h"
#include "tests/cp1252_reference.h"
#include "tests/main_window/shown_tip.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QPixmapCache>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDecimal = u" Enter decimal (0..9) ..."_s;
const QString kBinary = u" Enter binary (0..1) ..."_s;
const QString kOctal = u" Enter octal (0..7) ..."_s;
const QString kHex = u" Enter hexadecimal (0..F) ..."_s;
const QString kText = u" Enter one or more ASCII-character ..."_s;
const QString kWarning = u" Some kind of rounding takes place if more than 18 digits entered!"_s;
const QString kWrong = u" Wrong input or this value is too big!"_s;
const QString kNoAscii = u" Unable to show this as ASCII!"_s;
const QString kStart = u" Please enter values in input fields."_s;
const QString kTooLong = TForm1::TooLongText();
constexpr int kLongest = TForm1::kLongestText;
constexpr qsizetype kMegabyte = 1 << 20;

QString Repeat(QChar c, qsizetype n)
{
    return QString(n, c);
}

QString Zeros(qsizetype n)
{
    return Repeat(u'0', n);
}

// A result column left null is not checked.
using Results = QStringList; // Edit2, Edit4, Edit6, Edit8, Edit10

// What the window shows before each pasted case: the results of octal 101.
const Results kEarlier{u"65"_s, u"01000001"_s, u"101"_s, u"41"_s, u"A"_s};

} // namespace

class ConversionHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pasteIntoEmptyInput_data();
    void pasteIntoEmptyInput();
    void decimalAtTheLimits_data();
    void decimalAtTheLimits();
    void emptyingChangesNothing_data();
    void emptyingChangesNothing();
    void wrongKeystrokeKeepsResults();
    void typingHexTurnsCapital();
    void typingToTheHexLimit();
    void resultsShowTheLastConversion();
    void modeButtons_data();
    void modeButtons();
    void hintsFollowTheResults_data();
    void hintsFollowTheResults();
    void textOfEveryCode();
    void statusLinePaintsAtOnce();
    void statusLineLookDrawnAtOnce();
    void statusLineActivationDrawnAtOnce();
    void onePaintPerKeystroke_data();
    void framesFollowFocusAndPalette();
    void digitsLaidOutUnshaped_data();
    void digitsLaidOutUnshaped();
    void onePaintPerKeystroke();
    void tooLongTextRefused_data();
    void tooLongTextRefused();
    void tooLongTextAssignedIsKept();
    void megabytesIntoNumberInputs_data();
    void megabytesIntoNumberInputs();

private:
    QLineEdit *Input(const QString &name) const { return form_->findChild<QLineEdit *>(name); }

    Results Shown() const
    {
        return {form_->Edit2->text(), form_->Edit4->text(), form_->Edit6->text(), form_->Edit8->text(),
                form_->Edit10->text()};
    }

    void Paste(QLineEdit *input, const QString &text)
    {
        input->setFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    }

    // The tooltip of a control as the user reads it, empty when none shows.
    QString TipOf(QWidget *control)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return u"(the previous tooltip did not close)"_s;
        const QPoint at(control->width() / 2, control->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &help);
        return QToolTip::isVisible() ? ShownTip() : QString();
    }

    std::unique_ptr<TForm1> form_;
};

void ConversionHandlersTest::initTestCase()
{
    QApplication::setApplicationName(u"Radixo"_s);
}

void ConversionHandlersTest::init()
{
    form_ = std::make_unique<TForm1>();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void ConversionHandlersTest::cleanup()
{
    form_.reset();
    QToolTip::hideText();
}

void ConversionHandlersTest::pasteIntoEmptyInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Results>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("emptied");

    const QString none; // not checked
    const Results untouched = kEarlier;

    // The decimal input: its own text in Edit2, the ASCII step from itself.
    QTest::newRow("dec 0 fills to four binary digits")
        << u"Edit1"_s << u"0"_s << Results{u"0"_s, u"0000"_s, u"0"_s, u"0"_s, u"NUL, null"_s} << kDecimal << false;
    QTest::newRow("dec 7")
        << u"Edit1"_s << u"7"_s << Results{u"7"_s, u"0111"_s, u"7"_s, u"7"_s, u"BEL, bell (signal)"_s} << kDecimal
        << false;
    QTest::newRow("dec 007 keeps its zeros in Edit2")
        << u"Edit1"_s << u"007"_s << Results{u"007"_s, u"0111"_s, u"7"_s, u"7"_s, u"BEL, bell (signal)"_s}
        << kDecimal << false;
    QTest::newRow("dec 27 is named with its old spelling")
        << u"Edit1"_s << u"27"_s << Results{u"27"_s, u"00011011"_s, u"33"_s, u"1B"_s, u"ECS, escape"_s} << kDecimal
        << false;
    QTest::newRow("dec 32 is a blank")
        << u"Edit1"_s << u"32"_s << Results{u"32"_s, u"00100000"_s, u"40"_s, u"20"_s, u" "_s} << kDecimal << false;
    QTest::newRow("dec 65")
        << u"Edit1"_s << u"65"_s << Results{u"65"_s, u"01000001"_s, u"101"_s, u"41"_s, u"A"_s} << kDecimal << false;
    QTest::newRow("dec 128 is the euro sign")
        << u"Edit1"_s << u"128"_s << Results{u"128"_s, u"10000000"_s, u"200"_s, u"80"_s, u"\u20AC"_s} << kDecimal
        << false;
    QTest::newRow("dec 255")
        << u"Edit1"_s << u"255"_s << Results{u"255"_s, u"11111111"_s, u"377"_s, u"FF"_s, u"\u00FF"_s} << kDecimal
        << false;
    QTest::newRow("dec 256 has no character")
        << u"Edit1"_s << u"256"_s << Results{u"256"_s, u"000100000000"_s, u"400"_s, u"100"_s, kNoAscii}
        << kDecimal << false;
    QTest::newRow("dec 2^32")
        << u"Edit1"_s << u"4294967296"_s
        << Results{u"4294967296"_s, u"0001"_s + Zeros(32), u"40000000000"_s, u"100000000"_s, kNoAscii} << kDecimal
        << false;
    QTest::newRow("dec 19 characters, no warning")
        << u"Edit1"_s << u"0000000000000000007"_s
        << Results{u"0000000000000000007"_s, u"0111"_s, u"7"_s, u"7"_s, u"BEL, bell (signal)"_s} << kDecimal
        << false;
    QTest::newRow("dec 20 characters, warning")
        << u"Edit1"_s << u"00000000000000000007"_s
        << Results{u"00000000000000000007"_s, u"0111"_s, u"7"_s, u"7"_s, u"BEL, bell (signal)"_s} << kWarning
        << false;
    QTest::newRow("dec 2^64 - 1")
        << u"Edit1"_s << u"18446744073709551615"_s
        << Results{u"18446744073709551615"_s, Repeat(u'1', 64), u"1777777777777777777777"_s,
                   u"FFFFFFFFFFFFFFFF"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("dec twenty nines read as 10^20")
        << u"Edit1"_s << u"99999999999999999999"_s
        << Results{u"99999999999999999999"_s,
                   u"01010110101111000111010111100010110101100011000100000000000000000000"_s,
                   u"12657072742654304000000"_s, u"56BC75E2D63100000"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("dec at its limit of 4932 digits")
        << u"Edit1"_s << Repeat(u'9', 4932) << Results{Repeat(u'9', 4932), none, none, none, kNoAscii} << kWarning
        << false;

    // The binary input: the own result zero-filled, the rest converted.
    QTest::newRow("bin 1")
        << u"Edit3"_s << u"1"_s << Results{u"1"_s, u"0001"_s, u"1"_s, u"1"_s, u"SOH, start of heading"_s}
        << kBinary << false;
    QTest::newRow("bin 101")
        << u"Edit3"_s << u"101"_s << Results{u"5"_s, u"0101"_s, u"5"_s, u"5"_s, u"ENQ, enquiry"_s} << kBinary
        << false;
    QTest::newRow("bin own text kept with its zeros")
        << u"Edit3"_s << u"00000001"_s << Results{u"1"_s, u"00000001"_s, u"1"_s, u"1"_s, u"SOH, start of heading"_s}
        << kBinary << false;
    // 16383 ones round up to 2^16383.
    QTest::newRow("bin at its limit of 16383 digits")
        << u"Edit3"_s << Repeat(u'1', 16383)
        << Results{none, u"0"_s + Repeat(u'1', 16383), u"1"_s + Zeros(5461), u"8"_s + Zeros(4095), kNoAscii}
        << kWarning << false;

    QTest::newRow("oct 777")
        << u"Edit5"_s << u"777"_s << Results{u"511"_s, u"000111111111"_s, u"777"_s, u"1FF"_s, kNoAscii} << kOctal
        << false;
    QTest::newRow("oct 2^65 + 20")
        << u"Edit5"_s << u"4000000000000000000024"_s
        << Results{u"36893488147419103252"_s, u"001"_s + Zeros(60) + u"10100"_s, u"4000000000000000000024"_s,
                   u"20000000000000014"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("oct at its limit of 5461 digits")
        << u"Edit5"_s << Repeat(u'7', 5461)
        << Results{none, u"1"_s + Zeros(16383), Repeat(u'7', 5461), u"8"_s + Zeros(4095), kNoAscii} << kWarning
        << false;

    QTest::newRow("hex ff shows capitals")
        << u"Edit7"_s << u"ff"_s << Results{u"255"_s, u"11111111"_s, u"377"_s, u"FF"_s, u"\u00FF"_s} << kHex
        << false;
    QTest::newRow("hex 7F is the character 127")
        << u"Edit7"_s << u"7F"_s << Results{u"127"_s, u"01111111"_s, u"177"_s, u"7F"_s, u"\u007F"_s} << kHex
        << false;
    QTest::newRow("hex 81 is a C1 control, unassigned in the code page")
        << u"Edit7"_s << u"81"_s << Results{u"129"_s, u"10000001"_s, u"201"_s, u"81"_s, u"\u0081"_s} << kHex
        << false;
    QTest::newRow("hex 2^64 - 1")
        << u"Edit7"_s << u"FFFFFFFFFFFFFFFF"_s
        << Results{u"18446744073709551615"_s, Repeat(u'1', 64), u"1777777777777777777777"_s,
                   u"FFFFFFFFFFFFFFFF"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("hex 2^65 + 20 has its true decimal digits")
        << u"Edit7"_s << u"20000000000000014"_s
        << Results{u"36893488147419103252"_s, u"001"_s + Zeros(60) + u"10100"_s, u"4000000000000000000024"_s,
                   u"20000000000000014"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("hex 2800000000000001C converts")
        << u"Edit7"_s << u"2800000000000001C"_s
        << Results{u"46116860184273879068"_s, none, u"5000000000000000000034"_s, u"2800000000000001C"_s, kNoAscii}
        << kWarning << false;
    QTest::newRow("hex 32 F read as 2^128")
        << u"Edit7"_s << Repeat(u'F', 32)
        << Results{u"340282366920938463463374607431768211456"_s, u"0001"_s + Zeros(128), u"4"_s + Zeros(42),
                   Repeat(u'F', 32), kNoAscii}
        << kWarning << false;
    QTest::newRow("hex at its limit of 4095 digits")
        << u"Edit7"_s << Repeat(u'F', 4095)
        << Results{none, u"0001"_s + Zeros(16380), u"1"_s + Zeros(5460), Repeat(u'F', 4095), kNoAscii} << kWarning
        << false;

    // Wrong input: the message, the input emptied, every result as it was.
    QTest::newRow("dec letter") << u"Edit1"_s << u"12a"_s << untouched << kWrong << true;
    QTest::newRow("dec sign") << u"Edit1"_s << u"-5"_s << untouched << kWrong << true;
    QTest::newRow("dec leading blank") << u"Edit1"_s << u" 5"_s << untouched << kWrong << true;
    QTest::newRow("dec one past its limit, all zeros") << u"Edit1"_s << Zeros(4933) << untouched << kWrong << true;
    QTest::newRow("bin digit 2") << u"Edit3"_s << u"102"_s << untouched << kWrong << true;
    QTest::newRow("bin one past its limit") << u"Edit3"_s << Repeat(u'1', 16384) << untouched << kWrong << true;
    QTest::newRow("oct digit 8") << u"Edit5"_s << u"8"_s << untouched << kWrong << true;
    QTest::newRow("oct one past its limit") << u"Edit5"_s << Zeros(5462) << untouched << kWrong << true;
    QTest::newRow("hex prefix") << u"Edit7"_s << u"0x1F"_s << untouched << kWrong << true;
    QTest::newRow("hex one past its limit") << u"Edit7"_s << Repeat(u'F', 4096) << untouched << kWrong << true;
    QTest::newRow("hex a letter outside the code page") << u"Edit7"_s << u"\u03A9"_s << untouched << kWrong
                                                        << true;

    // The text input lists every code, each followed by ".".
    QTest::newRow("text A")
        << u"Edit9"_s << u"A"_s << Results{u"65."_s, u"01000001."_s, u"101."_s, u"41."_s, u"A"_s} << kText << false;
    QTest::newRow("text AB")
        << u"Edit9"_s << u"AB"_s
        << Results{u"65.66."_s, u"01000001.01000010."_s, u"101.102."_s, u"41.42."_s, u"AB"_s} << kText << false;
    QTest::newRow("text a b")
        << u"Edit9"_s << u"a b"_s
        << Results{u"97.32.98."_s, u"01100001.00100000.01100010."_s, u"141.40.142."_s, u"61.20.62."_s, u"a b"_s}
        << kText << false;
    QTest::newRow("text code 200")
        << u"Edit9"_s << u"\u00C8"_s << Results{u"200."_s, u"11001000."_s, u"310."_s, u"C8."_s, u"\u00C8"_s}
        << kText << false;
    QTest::newRow("text euro sign is 128")
        << u"Edit9"_s << u"\u20AC"_s << Results{u"128."_s, u"10000000."_s, u"200."_s, u"80."_s, u"\u20AC"_s}
        << kText << false;
    QTest::newRow("text with control characters")
        << u"Edit9"_s << u"\u0001\u001B"_s
        << Results{u"1.27."_s, u"00000001.00011011."_s, u"1.33."_s, u"1.1B."_s, u"\u0001\u001B"_s} << kText
        << false;
    QTest::newRow("text longer than its designed 255 characters")
        << u"Edit9"_s << Repeat(u'z', 300)
        << Results{QStringLiteral("122.").repeated(300), QStringLiteral("01111010.").repeated(300),
                   QStringLiteral("172.").repeated(300), QStringLiteral("7A.").repeated(300), Repeat(u'z', 300)}
        << kText << false;
    QTest::newRow("text omega has no code") << u"Edit9"_s << u"a\u03A9"_s << untouched << kNoAscii << true;
    QTest::newRow("text an emoji has no code") << u"Edit9"_s << u"\U0001F600"_s << untouched << kNoAscii << true;
}

void ConversionHandlersTest::pasteIntoEmptyInput()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(Results, results);
    QFETCH(QString, status);
    QFETCH(bool, emptied);

    // Results and hints of an earlier conversion, its input emptied again.
    Paste(form_->Edit5, u"101"_s);
    form_->Edit5->clear();
    QCOMPARE(Shown(), kEarlier);

    QLineEdit *field = Input(input);
    Paste(field, text);

    const Results shown = Shown();
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (!results[i].isNull())
            QCOMPARE(shown[i], results[i]);
    }

    QCOMPARE(form_->Panel1->text(), status);
    QCOMPARE(field->text().isEmpty(), emptied);
    if (!emptied) {
        QCOMPARE(field->text(), input == u"Edit7"_s ? text.toUpper() : text);
        // Long results show their beginning, the most significant digits.
        for (const QLineEdit *result : {form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10})
            QCOMPARE(result->cursorPosition(), 0);
    } else {
        // A failure leaves the hints alone too.
        const QList<QLineEdit *> fields{form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10};
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(fields[i]->toolTip(), kEarlier[i]);
    }
}

void ConversionHandlersTest::decimalAtTheLimits_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("start");

    QTest::newRow("16383 binary ones are 2^16383") << u"Edit3"_s << Repeat(u'1', 16383) << 4932
                                                  << u"594865747678615882"_s;
    QTest::newRow("5461 octal sevens are 2^16383") << u"Edit5"_s << Repeat(u'7', 5461) << 4932
                                                  << u"594865747678615882"_s;
    QTest::newRow("4095 hexadecimal F are 2^16380") << u"Edit7"_s << Repeat(u'F', 4095) << 4931
                                                   << u"743582184598269853"_s;
}

// The exact decimal digits of the largest accepted values, too many to
// write out in the table above.
void ConversionHandlersTest::decimalAtTheLimits()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, start);

    Paste(Input(input), text);
    QCOMPARE(form_->Edit2->text().size(), length);
    QVERIFY(form_->Edit2->text().startsWith(start));
    QCOMPARE(form_->Panel1->text(), kWarning);
}

void ConversionHandlersTest::emptyingChangesNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("decimal") << u"Edit1"_s << u"65"_s;
    QTest::newRow("binary") << u"Edit3"_s << u"101"_s;
    QTest::newRow("text") << u"Edit9"_s << u"AB"_s;
}

// Deleting the last character leaves the results, the status line and the
// hints of the previous text.
void ConversionHandlersTest::emptyingChangesNothing()
{
    QFETCH(QString, input);
    QFETCH(QString, text);

    QLineEdit *field = Input(input);
    field->setFocus();
    QTest::keyClicks(field, text);
    for (qsizetype i = 1; i < text.size(); ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), text.left(1));
    const Results before = Shown();
    const QString status = form_->Panel1->text();
    const QString hint = form_->Edit2->toolTip();

    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QCOMPARE(Shown(), before);
    QCOMPARE(form_->Panel1->text(), status);
    QCOMPARE(form_->Edit2->toolTip(), hint);
}

void ConversionHandlersTest::wrongKeystrokeKeepsResults()
{
    form_->Edit1->setFocus();
    QTest::keyClicks(form_->Edit1, u"12"_s);
    const QString hint = form_->Edit4->toolTip();
    QTest::keyClick(form_->Edit1, 'a');

    QCOMPARE(form_->Edit1->text(), QString());
    QCOMPARE(form_->Panel1->text(), kWrong);
    QCOMPARE(Shown(), (Results{u"12"_s, u"1100"_s, u"14"_s, u"C"_s, u"FF, form feed"_s}));
    QCOMPARE(form_->Edit4->toolTip(), hint);
}

void ConversionHandlersTest::typingHexTurnsCapital()
{
    form_->Edit7->setFocus();
    QTest::keyClicks(form_->Edit7, u"ab"_s);
    QCOMPARE(form_->Edit7->text(), u"AB"_s);
    QCOMPARE(Shown(), (Results{u"171"_s, u"10101011"_s, u"253"_s, u"AB"_s, u"\u00AB"_s}));
    QCOMPARE(form_->Panel1->text(), kHex);
}

// Every length below the limit converts; only the 4096th "F" overflows.
void ConversionHandlersTest::typingToTheHexLimit()
{
    form_->Edit7->setFocus();
    QTest::keyClicks(form_->Edit7, Repeat(u'f', 40));
    QCOMPARE(form_->Edit7->text(), Repeat(u'F', 40));
    for (qsizetype length = 41; length <= 4095; length += 97) {
        form_->Edit7->setText(Repeat(u'F', length - 1));
        form_->Edit7->end(false);
        QTest::keyClick(form_->Edit7, 'f');
        QCOMPARE(form_->Edit7->text().size(), length);
        QCOMPARE(form_->Panel1->text(), kWarning);
    }
    form_->Edit7->setText(Repeat(u'F', 4094));
    form_->Edit7->end(false);
    QTest::keyClick(form_->Edit7, 'f');
    QCOMPARE(form_->Edit7->text().size(), 4095);
    QTest::keyClick(form_->Edit7, 'f');
    QCOMPARE(form_->Edit7->text(), QString());
    QCOMPARE(form_->Panel1->text(), kWrong);
    QCOMPARE(form_->Edit8->text(), Repeat(u'F', 4095));
}

// The inputs keep their texts; the results show the last conversion, from
// whichever input it came.
void ConversionHandlersTest::resultsShowTheLastConversion()
{
    Paste(form_->Edit1, u"65"_s);
    Paste(form_->Edit9, u"B"_s);
    QCOMPARE(form_->Edit1->text(), u"65"_s);
    QCOMPARE(Shown(), (Results{u"66."_s, u"01000010."_s, u"102."_s, u"42."_s, u"B"_s}));

    Paste(form_->Edit7, u"G"_s);
    QCOMPARE(form_->Edit7->text(), QString());
    QCOMPARE(Shown(), (Results{u"66."_s, u"01000010."_s, u"102."_s, u"42."_s, u"B"_s}));

    Paste(form_->Edit3, u"11"_s);
    QCOMPARE(form_->Edit9->text(), u"B"_s);
    QCOMPARE(Shown(), (Results{u"3"_s, u"0011"_s, u"3"_s, u"3"_s, u"ETX, end of text"_s}));
}

void ConversionHandlersTest::modeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<Results>("results");

    const Results empty{u""_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("Decimal, empty") << u"Button1"_s << u"Edit1"_s << QString() << u" Conversion decimal to ..."_s
                                    << empty;
    QTest::newRow("Binary, empty") << u"Button2"_s << u"Edit3"_s << QString() << u" Conversion binary to ..."_s
                                   << empty;
    QTest::newRow("Octal, empty") << u"Button3"_s << u"Edit5"_s << QString() << u" Conversion octal to ..."_s
                                  << empty;
    QTest::newRow("Hex, empty") << u"Button4"_s << u"Edit7"_s << QString()
                                << u" Conversion hexadecimal to ..."_s << empty;
    QTest::newRow("ASCII, empty") << u"Button5"_s << u"Edit9"_s << QString() << u" ASCII-character to ..."_s
                                  << empty;
    QTest::newRow("Decimal, full") << u"Button1"_s << u"Edit1"_s << u"255"_s << kDecimal
                                   << Results{u"255"_s, u"11111111"_s, u"377"_s, u"FF"_s, u"\u00FF"_s};
    QTest::newRow("Decimal, 20 digits") << u"Button1"_s << u"Edit1"_s << u"18446744073709551615"_s << kWarning
                                        << Results{u"18446744073709551615"_s, Repeat(u'1', 64),
                                                   u"1777777777777777777777"_s, u"FFFFFFFFFFFFFFFF"_s, kNoAscii};
    QTest::newRow("Binary, full") << u"Button2"_s << u"Edit3"_s << u"101"_s << kBinary
                                  << Results{u"5"_s, u"0101"_s, u"5"_s, u"5"_s, u"ENQ, enquiry"_s};
    QTest::newRow("Octal, full") << u"Button3"_s << u"Edit5"_s << u"10"_s << kOctal
                                 << Results{u"8"_s, u"1000"_s, u"10"_s, u"8"_s, u"BS, back space"_s};
    QTest::newRow("Hex, full") << u"Button4"_s << u"Edit7"_s << u"41"_s << kHex
                               << Results{u"65"_s, u"01000001"_s, u"101"_s, u"41"_s, u"A"_s};
    QTest::newRow("ASCII, full") << u"Button5"_s << u"Edit9"_s << u"A"_s << kText
                                 << Results{u"65."_s, u"01000001."_s, u"101."_s, u"41."_s, u"A"_s};
}

// A mode button names its conversion, puts the focus into its input with
// the whole text selected, and converts it once more. The results are
// cleared first, so only the button's own run can have written them.
void ConversionHandlersTest::modeButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(Results, results);

    QLineEdit *field = Input(input);
    field->setText(text);
    for (QLineEdit *result : {form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10})
        result->clear();
    form_->Panel1->setText(kStart);

    auto *pressed = form_->findChild<QPushButton *>(button);
    QTest::mouseClick(pressed, Qt::LeftButton);

    QCOMPARE(form_->Panel1->text(), status);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), text);
    QCOMPARE(Shown(), results);

    // The next keystroke replaces the selected text.
    if (!text.isEmpty()) {
        QTest::keyClick(field, '1');
        QCOMPARE(field->text(), u"1"_s);
    }
}

void ConversionHandlersTest::hintsFollowTheResults_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tips"); // Edit2, Edit4, Edit6, Edit8, Edit10

    QTest::newRow("each result shows itself")
        << u"Edit1"_s << u"65"_s << QStringList{u"65"_s, u"01000001"_s, u"101"_s, u"41"_s, u"A"_s};
    QTest::newRow("a bar shows no tooltip at all")
        << u"Edit1"_s << u"124"_s << QStringList{u"124"_s, u"01111100"_s, u"174"_s, u"7C"_s, QString()};
    QTest::newRow("the ASCII result's message with its blank")
        << u"Edit3"_s << u"100000000"_s
        << QStringList{u"256"_s, u"000100000000"_s, u"400"_s, u"100"_s, kNoAscii};
    QTest::newRow("a text shows up to its first bar")
        << u"Edit9"_s << u"a|b"_s << QStringList{u"97.124.98."_s, u"01100001.01111100.01100010."_s,
                                                 u"141.174.142."_s, u"61.7C.62."_s, u"a"_s};
}

// After a conversion the longer designed hints are gone: each result's
// tooltip is its text, by the hint rule.
void ConversionHandlersTest::hintsFollowTheResults()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QStringList, tips);

    Paste(Input(input), text);
    const QList<QLineEdit *> results{form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10};
    for (qsizetype i = 0; i < results.size(); ++i)
        QCOMPARE(TipOf(results[i]), tips[i]);
}

// A text that holds every code once, in a scrambled order so that each
// code is read from its own character, not from its place. Its characters
// come from the C library's converter, not from the window's table; the
// listings are computed here with Qt's own number formatting. Pasted, the
// text keeps its NUL, line feed and carriage return: QLineEdit holds them
// (it only shows them as blanks), so they are listed like any other code.
void ConversionHandlersTest::textOfEveryCode()
{
    radixo::test::Cp1252Reference reference;
    if (!reference.available()) {
        // What QSKIP does; its variadic form with one argument is an
        // extension that clang warns about in C++17.
        QTest::qSkip(reference.missing().c_str(), __FILE__, __LINE__);
        return;
    }

    QString text;
    QStringList decimal, binary, octal, hexadecimal;
    for (int place = 0; place < 256; ++place) {
        const int code = (place * 77 + 128) % 256; // 77 is odd: every code once
        const std::optional<char32_t> ch = reference.Decode(static_cast<std::uint8_t>(code));
        // The five codes the set leaves unassigned stand for the C1 controls.
        text += QChar(static_cast<char16_t>(ch ? *ch : static_cast<char32_t>(code)));
        decimal << QString::number(code);
        binary << QString::number(code, 2).rightJustified(8, u'0');
        octal << QString::number(code, 8);
        hexadecimal << QString::number(code, 16).toUpper();
    }
    // Each code is followed by a full stop, the last one included.
    for (QStringList *listing : {&decimal, &binary, &octal, &hexadecimal})
        *listing << QString();

    Paste(form_->Edit9, text);
    QCOMPARE(form_->Edit9->text(), text);
    QCOMPARE(form_->Edit2->text().split(u'.'), decimal);
    QCOMPARE(form_->Edit4->text().split(u'.'), binary);
    QCOMPARE(form_->Edit6->text().split(u'.'), octal);
    QCOMPARE(form_->Edit8->text().split(u'.'), hexadecimal);
    QCOMPARE(form_->Edit10->text(), text);
    QCOMPARE(form_->Panel1->text(), kText);
}

namespace {

// Notes the status line's text each time it is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(radixo::TPanel *panel) : panel_(panel) { panel->installEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == panel_ && event->type() == QEvent::Paint)
            painted << panel_->text();
        return false;
    }

private:
    radixo::TPanel *panel_;
};

} // namespace

// The rounding warning is drawn before the conversion returns, not at the
// next turn of the event loop.
void ConversionHandlersTest::statusLinePaintsAtOnce()
{
    QApplication::processEvents(); // nothing left to paint from start-up
    PaintLog log(form_->Panel1);
    form_->Edit1->setText(Repeat(u'1', 20));
    QCOMPARE(log.painted, QStringList{kWarning});
}

// A status line whose text stays but whose look has changed since it was
// drawn (here its colours) is drawn at once all the same.
void ConversionHandlersTest::statusLineLookDrawnAtOnce()
{
    form_->Edit1->setFocus();
    form_->Edit1->setText(u"12"_s);
    form_->Edit1->end(false);
    QTest::qWait(50); // everything painted
    QPalette dark = form_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);

    PaintLog log(form_->Panel1);
    form_->Panel1->setPalette(dark);
    QTest::keyPress(form_->Edit1, '3');
    QCOMPARE(form_->Panel1->text(), kDecimal);
    QCOMPARE(log.painted, QStringList{kDecimal});
    QTest::qWait(50);
    QCOMPARE(log.painted, QStringList{kDecimal});
    QTest::keyRelease(form_->Edit1, '3');
}

namespace {

// Runs a call the moment window has become active, before anything posted
// on the way (a repaint that Qt asks for) has been delivered.
class OnActivation : public QObject {
public:
    OnActivation(QWidget *window, std::function<void()> call) : window_(window), call_(std::move(call))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::ActivationChange && window_->isActiveWindow() && call_) {
            call_();
            call_ = nullptr;
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> call_;
};

} // namespace

// Where the palette gives the active window other text colours than an
// inactive one, the status line's look changes with the window's
// activation: a keystroke right after it draws the status line at once,
// though its text stays, before the next turn of the event loop.
void ConversionHandlersTest::statusLineActivationDrawnAtOnce()
{
    QPalette palette = form_->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::darkGray);
    form_->setPalette(palette);
    form_->Edit1->setFocus();
    form_->Edit1->setText(u"12"_s);
    form_->Edit1->end(false);

    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::qWait(50); // everything painted, inactive

    PaintLog log(form_->Panel1);
    QStringList atActivation{u"(not activated)"_s};
    OnActivation press(form_.get(), [&] {
        log.painted.clear();
        QTest::keyPress(form_->Edit1, '3');
        atActivation = log.painted;
    });
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(form_->Panel1->text(), kDecimal);
    // The whole window waits to be drawn anew in its active colours; the
    // status line's own drawing paints that too, the status line with it.
    QVERIFY2(!atActivation.isEmpty() && atActivation.count(kDecimal) == atActivation.size(),
             qPrintable(u"painted: "_s + atActivation.join(u" | "_s)));
    QTest::keyRelease(form_->Edit1, '3');
}

namespace {

// Counts the paint events of a window and of every widget in it, by name,
// and keeps the areas painted.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *window)
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    QMap<QString, QList<QRect>> painted;

    int Count(const QString &name) const { return static_cast<int>(painted.value(name).size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched->objectName()] << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }
};

} // namespace

void ConversionHandlersTest::onePaintPerKeystroke_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("held");  // the input's text before the key
    QTest::addColumn<bool>("elsewhere"); // another input converted since
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("changed"); // what the keystroke shows anew
    QTest::addColumn<bool>("atOnce");         // the status line drawn before the key returns
    QTest::addColumn<int>("heldEighths");     // the key held this many eighths of the caret's flash time

    const QStringList results{u"Edit2"_s, u"Edit4"_s, u"Edit6"_s, u"Edit8"_s, u"Edit10"_s};
    const QStringList numberRow = results + QStringList{u"Panel1"_s};
    QTest::newRow("decimal digit")
        << u"Edit1"_s << u"12"_s << true << '3' << QStringList{u"Edit1"_s} + numberRow << true << 0;
    QTest::newRow("decimal 20th digit, the warning")
        << u"Edit1"_s << Repeat(u'1', 19) << true << '1' << QStringList{u"Edit1"_s} + numberRow << true << 0;
    QTest::newRow("binary digit")
        << u"Edit3"_s << u"10"_s << true << '1' << QStringList{u"Edit3"_s} + numberRow << true << 0;
    QTest::newRow("octal digit")
        << u"Edit5"_s << u"17"_s << true << '7' << QStringList{u"Edit5"_s} + numberRow << true << 0;
    QTest::newRow("hex letter typed small")
        << u"Edit7"_s << u"AB"_s << true << 'c' << QStringList{u"Edit7"_s} + numberRow << true << 0;
    QTest::newRow("wrong digit empties the input")
        << u"Edit1"_s << u"12"_s << true << 'a' << QStringList{u"Edit1"_s, u"Panel1"_s} << false << 0;
    QTest::newRow("text character")
        << u"Edit9"_s << u"AB"_s << true << 'C' << QStringList{u"Edit9"_s} + numberRow << false << 0;

    // The status line keeps its text: it is not drawn again at all.
    QTest::newRow("decimal digit, the same status text")
        << u"Edit1"_s << u"12"_s << false << '3' << QStringList{u"Edit1"_s} + results << false << 0;
    QTest::newRow("decimal 21st digit, the warning standing")
        << u"Edit1"_s << Repeat(u'1', 20) << false << '1' << QStringList{u"Edit1"_s} + results << false << 0;
    QTest::newRow("hex digit, the warning standing")
        << u"Edit7"_s << Repeat(u'F', 16) << false << 'f' << QStringList{u"Edit7"_s} + results << false << 0;
    QTest::newRow("text character, the same status text")
        << u"Edit9"_s << u"AB"_s << false << 'C' << QStringList{u"Edit9"_s} + results << false << 0;

    // Held a while, though not long enough for the caret's first blink: the
    // release restarts the blinking as QLineEdit does and draws the caret
    // again. Qt's blink timer may fire early by a twentieth of its interval,
    // so only a release within the first quarter of the flash time surely
    // finds the caret still standing from the press.
    QTest::newRow("decimal digit held three eighths of a flash")
        << u"Edit1"_s << u"12"_s << false << '3' << QStringList{u"Edit1"_s} + results << false << 3;
}

// A keystroke paints every field it changes once: the status line before
// the handler returns where its text changed, and with it everything the
// key changed, the input with its caret moved and shown; nothing is left to
// paint again after the key press. A status line whose text stays is not
// drawn again. The release of the key right after finds the caret shown and
// drawn where it stays, and paints nothing; after a key held longer, it
// draws the caret again.
void ConversionHandlersTest::onePaintPerKeystroke()
{
    QFETCH(QString, input);
    QFETCH(QString, held);
    QFETCH(bool, elsewhere);
    QFETCH(char, key);
    QFETCH(QStringList, changed);
    QFETCH(bool, atOnce);
    QFETCH(int, heldEighths);

    QLineEdit *edit = Input(input);
    edit->setFocus();
    edit->setText(held);
    if (elsewhere)
        Paste(form_->Edit5 == edit ? form_->Edit1 : form_->Edit5, u"101"_s); // other results and status text
    edit->setFocus();
    edit->end(false);
    QTest::qWait(50); // everything painted; the caret's next blink is far off

    PaintCount press(form_.get());
    QElapsedTimer sincePress;
    sincePress.start();
    QTest::keyPress(edit, key);
    QCOMPARE(press.Count(u"Panel1"_s), atOnce ? 1 : 0);
    QTest::qWait(50);
    for (const QString &field : changed)
        QVERIFY2(press.Count(field) == 1, qPrintable(u"%1 painted %2 times"_s.arg(field).arg(press.Count(field))));
    for (auto it = press.painted.cbegin(); it != press.painted.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(u"%1 painted %2 times"_s.arg(it.key()).arg(it.value().size())));
    QCOMPARE(press.Count(u"Panel1"_s), changed.contains(u"Panel1"_s) ? 1 : 0);

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (heldEighths > 0)
        QTest::qWait(std::max(0, static_cast<int>(flashTime * heldEighths / 8 - sincePress.elapsed())));
    PaintCount release(form_.get());
    QTest::keyRelease(edit, key);
    QTest::qWait(50);
    if (heldEighths == 0) {
        QVERIFY2(release.painted.isEmpty(),
                 qPrintable(u"the release painted "_s + release.painted.keys().join(u", ")));
    } else {
        // The caret drawn again, with what lies behind it.
        QVERIFY2(release.Count(input) == 1, qPrintable(u"the release painted %1 %2 times"_s.arg(input)
                                                           .arg(release.Count(input))));
    }
}

// The edits' frames are drawn once and kept; a kept frame must still show
// the focus as it moves and the colours as they change.
void ConversionHandlersTest::framesFollowFocusAndPalette()
{
    form_->Edit3->setFocus();
    const QImage unfocused = form_->Edit1->grab().toImage();
    form_->Edit1->setFocus();
    const QImage focused = form_->Edit1->grab().toImage();
    QVERIFY(focused != unfocused);
    form_->Edit3->setFocus();
    QCOMPARE(form_->Edit1->grab().toImage(), unfocused);

    // The same edit drawn with nothing kept: a pixmap cache too small for
    // any frame.
    const int cacheLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    const QImage direct = form_->Edit1->grab().toImage();
    QPixmapCache::setCacheLimit(cacheLimit);
    QCOMPARE(direct.size(), unfocused.size());
    int worst = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            const QRgb a = direct.pixel(x, y);
            const QRgb b = unfocused.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst))); // antialiased corners may round apart

    QPalette red = form_->Edit1->palette();
    red.setColor(QPalette::Base, Qt::red);
    form_->Edit1->setPalette(red);
    const QImage recoloured = form_->Edit1->grab().toImage();
    QCOMPARE(recoloured.pixelColor(recoloured.width() / 2, recoloured.height() - 4), QColor(Qt::red));
}

void ConversionHandlersTest::digitsLaidOutUnshaped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("unshaped");

    for (const QString &field : {u"Edit1"_s, u"Edit3"_s, u"Edit5"_s, u"Edit7"_s})
        QTest::newRow(qPrintable(field + u", a number input, unshaped"_s)) << field << true;
    for (const QString &field : {u"Edit2"_s, u"Edit4"_s, u"Edit6"_s, u"Edit8"_s})
        QTest::newRow(qPrintable(field + u", a number result or code listing, unshaped"_s)) << field << true;
    QTest::newRow("Edit9, the text input, shaped") << u"Edit9"_s << false;
    QTest::newRow("Edit10, any text, shaped") << u"Edit10"_s << false;
}

// The fields of digits skip text shaping and otherwise keep the window's
// font: its family and size.
void ConversionHandlersTest::digitsLaidOutUnshaped()
{
    QFETCH(QString, field);
    QFETCH(bool, unshaped);

    const QFont font = Input(field)->font();
    QCOMPARE(bool(font.styleStrategy() & QFont::PreferNoShaping), unshaped);
    QFont shaped = font;
    shaped.setStyleStrategy(form_->font().styleStrategy());
    QCOMPARE(shaped, form_->font());
}

void ConversionHandlersTest::tooLongTextRefused_data()
{
    QTest::addColumn<QString>("held");  // Edit9's text before
    QTest::addColumn<QString>("how");
    QTest::addColumn<qsizetype>("length"); // of the text that arrives
    QTest::addColumn<bool>("refused");

    QTest::newRow("pasted at the limit, converted") << QString() << u"paste"_s << qsizetype(kLongest) << false;
    QTest::newRow("pasted one past the limit, refused") << QString() << u"paste"_s << qsizetype(kLongest + 1)
                                                       << true;
    QTest::newRow("typed at the limit, refused, the text kept")
        << QString(kLongest, u'q') << u"type"_s << qsizetype(1) << true;
    QTest::newRow("typed up to the limit, converted")
        << QString(kLongest - 1, u'q') << u"type"_s << qsizetype(1) << false;
    QTest::newRow("1 MB pasted after AB, AB kept") << u"AB"_s << u"paste"_s << kMegabyte << true;
    QTest::newRow("10 MB pasted after AB, AB kept") << u"AB"_s << u"paste"_s << 10 * kMegabyte << true;
    QTest::newRow("1 MB dropped") << u"AB"_s << u"drop"_s << kMegabyte << true;
    QTest::newRow("1 MB pasted from the context menu") << u"AB"_s << u"menu paste"_s << kMegabyte << true;
    QTest::newRow("at the limit pasted from the context menu") << QString() << u"menu paste"_s
                                                                << qsizetype(kLongest) << false;
    QTest::newRow("1 MB as an input-method commit") << u"AB"_s << u"commit"_s << kMegabyte << true;
    QTest::newRow("pasted over all of a long text, within the limit")
        << QString(kLongest, u'q') << u"paste over"_s << qsizetype(kLongest) << false;
}

// A text longer than Edit9 takes is refused as it arrives: the status line
// says so, Edit9 keeps its text, the results and hints stay.
void ConversionHandlersTest::tooLongTextRefused()
{
    QFETCH(QString, held);
    QFETCH(QString, how);
    QFETCH(qsizetype, length);
    QFETCH(bool, refused);

    Paste(form_->Edit5, u"101"_s);
    form_->Edit5->clear();
    if (!held.isEmpty())
        Paste(form_->Edit9, held);
    const Results before = Shown();
    const QString hint = form_->Edit4->toolTip();
    const QString status = form_->Panel1->text();

    const QString text(length, u'z');
    QLineEdit *edit = form_->Edit9;
    edit->setFocus();
    edit->end(false);
    if (how == u"paste") {
        Paste(edit, text);
    } else if (how == u"paste over") {
        edit->selectAll();
        Paste(edit, text);
    } else if (how == u"type") {
        QTest::keyClick(edit, 'z');
    } else if (how == u"menu paste") {
        QApplication::clipboard()->setText(text);
        const QPoint at(4, edit->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        const QString pasteText = QApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == pasteText)
                action->trigger();
        menu->close();
    } else if (how == u"drop") {
        QMimeData data;
        data.setText(text);
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }

    if (refused) {
        QCOMPARE(form_->Panel1->text(), kTooLong);
        QCOMPARE(edit->text(), held);
        QCOMPARE(Shown(), before);
        QCOMPARE(form_->Edit4->toolTip(), hint);
        QVERIFY(status != kTooLong);
    } else {
        QCOMPARE(form_->Panel1->text(), kText);
        const QString expected = how == u"paste over" ? text : held + text;
        QCOMPARE(edit->text(), expected);
        QCOMPARE(form_->Edit10->text(), expected);
        QCOMPARE(form_->Edit2->text().size(), 4 * expected.size());
    }
}

// A text over the limit assigned by code is not refused as one typed is:
// Edit9 holds it as given, the status line names the
// limit, the results and hints stay.
void ConversionHandlersTest::tooLongTextAssignedIsKept()
{
    Paste(form_->Edit5, u"101"_s);
    form_->Edit5->clear();
    Paste(form_->Edit9, u"AB"_s);
    const Results before = Shown();
    const QString hint = form_->Edit4->toolTip();

    const QString text = Repeat(u'z', kLongest + 1);
    form_->Edit9->setText(text);
    QCOMPARE(form_->Edit9->text(), text);
    QCOMPARE(form_->Panel1->text(), kTooLong);
    QCOMPARE(Shown(), before);
    QCOMPARE(form_->Edit4->toolTip(), hint);
}

void ConversionHandlersTest::megabytesIntoNumberInputs_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("1 MB of decimal digits") << u"Edit1"_s << QChar(u'9') << kMegabyte;
    QTest::newRow("10 MB of decimal zeros") << u"Edit1"_s << QChar(u'0') << 10 * kMegabyte;
    QTest::newRow("10 MB of binary ones") << u"Edit3"_s << QChar(u'1') << 10 * kMegabyte;
    QTest::newRow("10 MB of octal sevens") << u"Edit5"_s << QChar(u'7') << 10 * kMegabyte;
    QTest::newRow("10 MB of small hexadecimal f") << u"Edit7"_s << QChar(u'f') << 10 * kMegabyte;
    QTest::newRow("one decimal digit past the limit") << u"Edit1"_s << QChar(u'1') << qsizetype(4933);
}

// Far beyond its limit a number input fails as one character past it does:
// the message, the input emptied, every result as it was.
void ConversionHandlersTest::megabytesIntoNumberInputs()
{
    QFETCH(QString, input);
    QFETCH(QChar, digit);
    QFETCH(qsizetype, length);

    Paste(form_->Edit5, u"101"_s);
    form_->Edit5->clear();
    QLineEdit *field = Input(input);
    Paste(field, QString(length, digit));
    QCOMPARE(field->text(), QString());
    QCOMPARE(form_->Panel1->text(), kWrong);
    QCOMPARE(Shown(), kEarlier);
}

QTEST_MAIN(ConversionHandlersTest)
#include "conversion_handlers_test.moc"
