#include "main_window/main_window.h"

#include "conversion/conversion.h"
#include "main_window/controls_p.h"
#include "main_window/eight_bit_p.h"
#include "main_window_config.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using radixo::TBitBtn;
using radixo::TButton;
using radixo::TEdit;
using radixo::TGroupBox;
using radixo::TPanel;

namespace {

// The window as designed, in pixels for a font whose "0" is 13 pixels high.
constexpr int kClientWidth = 437;
constexpr int kClientHeight = 200;
constexpr int kEditWidth = 169;
constexpr int kEditHeight = 21;
constexpr int kButtonWidth = 49;
constexpr int kButtonHeight = 19;
constexpr int kGlyphSize = 16;

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::MSWindowsFixedSizeDialogHint;

// Every edit of the window is a TEdit.
TEdit *AsTEdit(QLineEdit *edit)
{
    return static_cast<TEdit *>(edit);
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent, kFrame)
{
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    setObjectName(u"Form1"_s);
    const QFont font = radixo::DesignFont();
    setFont(font);
    const double scale = radixo::DesignScale(font, this);
    const auto scaled = [scale](int designed) { return qRound(designed * scale); };
    setFixedSize(scaled(kClientWidth), scaled(kClientHeight));

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    // In the order of the window's description, each group box before its
    // contents.
    GroupBox1 = new TGroupBox(this);
    Button1 = new TButton(GroupBox1);
    Edit1 = new TEdit(GroupBox1);
    Button2 = new TButton(GroupBox1);
    Button3 = new TButton(GroupBox1);
    Button4 = new TButton(GroupBox1);
    Edit3 = new TEdit(GroupBox1);
    Edit5 = new TEdit(GroupBox1);
    Edit7 = new TEdit(GroupBox1);
    Button5 = new TButton(GroupBox1);
    Edit9 = new TEdit(GroupBox1);
    GroupBox2 = new TGroupBox(this);
    Edit2 = new TEdit(GroupBox2);
    Edit4 = new TEdit(GroupBox2);
    Edit6 = new TEdit(GroupBox2);
    Edit8 = new TEdit(GroupBox2);
    Edit10 = new TEdit(GroupBox2);
    BitBtn1 = new TBitBtn(this, scaled(kGlyphSize));
    Panel1 = new TPanel(this);

    struct Design {
        QWidget *control;
        QString name;
        int left, top, width, height;
        QString caption;
        QString hint;
        // What a screen reader announces. The status line's name is its
        // current text, which the label reports by itself.
        QString accessibleName;
        QString accessibleDescription;
    };
    const QString resultHint = u", doubleclick copies it to clipboard"_s;
    const Design controls[] = {
        {GroupBox1, u"GroupBox1"_s, 12, 4, 233, 145, u"Input"_s, {},
         u"Input"_s, u"The five inputs with their mode buttons"_s},
        {Button1, u"Button1"_s, 8, 16, kButtonWidth, kButtonHeight, u"Decimal"_s, {},
         u"Decimal"_s, u"Conversion decimal to ..."_s},
        {Edit1, u"Edit1"_s, 56, 16, kEditWidth, kEditHeight, {}, u"Input decimal"_s,
         u"Input decimal"_s, u"Input decimal"_s},
        {Button2, u"Button2"_s, 8, 40, kButtonWidth, kButtonHeight, u"Binary"_s, {},
         u"Binary"_s, u"Conversion binary to ..."_s},
        {Button3, u"Button3"_s, 8, 64, kButtonWidth, kButtonHeight, u"Octal"_s, {},
         u"Octal"_s, u"Conversion octal to ..."_s},
        {Button4, u"Button4"_s, 8, 88, kButtonWidth, kButtonHeight, u"Hex"_s, {},
         u"Hex"_s, u"Conversion hexadecimal to ..."_s},
        {Edit3, u"Edit3"_s, 56, 40, kEditWidth, kEditHeight, {}, u"Input binary"_s,
         u"Input binary"_s, u"Input binary"_s},
        {Edit5, u"Edit5"_s, 56, 64, kEditWidth, kEditHeight, {}, u"Input octal"_s,
         u"Input octal"_s, u"Input octal"_s},
        {Edit7, u"Edit7"_s, 56, 88, kEditWidth, kEditHeight, {}, u"Input hexadecimal"_s,
         u"Input hexadecimal"_s, u"Input hexadecimal"_s},
        {Button5, u"Button5"_s, 8, 112, kButtonWidth, kButtonHeight, u"ASCII"_s, {},
         u"ASCII"_s, u"ASCII-character to ..."_s},
        {Edit9, u"Edit9"_s, 56, 112, kEditWidth, kEditHeight, {}, u"Input short text or character"_s,
         u"Input short text or character"_s, u"Input short text or character"_s},
        {GroupBox2, u"GroupBox2"_s, 244, 4, 185, 145, u"Result"_s,
         u"Doppelclick kopiert das Ergebnis in die Zwischenablage"_s,
         u"Result"_s, u"Doppelclick kopiert das Ergebnis in die Zwischenablage"_s},
        {Edit2, u"Edit2"_s, 8, 16, kEditWidth, kEditHeight, {}, u"Result decimal"_s + resultHint,
         u"Result decimal"_s, u"Result decimal"_s + resultHint},
        {Edit4, u"Edit4"_s, 8, 40, kEditWidth, kEditHeight, {}, u"Result binary"_s + resultHint,
         u"Result binary"_s, u"Result binary"_s + resultHint},
        {Edit6, u"Edit6"_s, 8, 64, kEditWidth, kEditHeight, {}, u"Result octal"_s + resultHint,
         u"Result octal"_s, u"Result octal"_s + resultHint},
        {Edit8, u"Edit8"_s, 8, 88, kEditWidth, kEditHeight, {}, u"Result hexadecimal"_s + resultHint,
         u"Result hexadecimal"_s, u"Result hexadecimal"_s + resultHint},
        {Edit10, u"Edit10"_s, 8, 112, kEditWidth, kEditHeight, {},
         u"Result in ASCII (max. 255 char)"_s + resultHint,
         u"Result in ASCII"_s, u"Result in ASCII (max. 255 char)"_s + resultHint},
        {BitBtn1, u"BitBtn1"_s, 340, 160, 89, 28, {}, u"Close application"_s,
         u"Schlie\u00DFen"_s, u"Close application"_s},
        {Panel1, u"Panel1"_s, 12, 160, 321, 28, {}, u"Click for about box"_s,
         {}, u"Click for about box"_s},
    };
    for (const Design &design : controls) {
        QWidget *control = design.control;
        control->setObjectName(design.name);
        control->setGeometry(scaled(design.left), scaled(design.top), scaled(design.width), scaled(design.height));
        if (!design.caption.isEmpty()) {
            if (auto *box = qobject_cast<QGroupBox *>(control))
                box->setTitle(design.caption);
            else if (auto *button = qobject_cast<QPushButton *>(control))
                button->setText(design.caption);
        }
        control->setToolTip(design.hint);
        if (!design.accessibleName.isEmpty())
            control->setAccessibleName(design.accessibleName);
        control->setAccessibleDescription(design.accessibleDescription);
    }
    setAccessibleDescription(u"Radixo bin, octal, hex and decimal."_s);

    AsTEdit(Edit7)->SetUpperCase();

    // The results can be selected and copied, not altered, and sit on a grey
    // of their own.
    QPalette result = Edit2->palette();
    result.setColor(QPalette::Base, face.color(QPalette::Button).darker(112));
    for (QLineEdit *edit : {Edit2, Edit4, Edit6, Edit8, Edit10}) {
        edit->setReadOnly(true);
        edit->setPalette(result);
    }

    // The tab order, round: from BitBtn1 Tab returns to Button1. The group
    // boxes and the status line take no focus.
    QWidget *const tabStops[] = {Button1, Edit1, Button2, Button3, Button4, Edit3, Edit5, Edit7,
                                 Button5, Edit9, Edit2, Edit4, Edit6, Edit8, Edit10, BitBtn1};
    for (std::size_t i = 1; i < std::size(tabStops); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);

    radixo::ApplyHintRule(this);
}

void TForm1::ConnectHandlers()
{
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);
    connect(Edit5, &QLineEdit::textChanged, this, &TForm1::Edit5Change);
    connect(Edit7, &QLineEdit::textChanged, this, &TForm1::Edit7Change);
    connect(Edit9, &QLineEdit::textChanged, this, &TForm1::Edit9Change);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);

    connect(AsTEdit(Edit2), &TEdit::DblClick, this, &TForm1::Edit2DblClick);
    connect(AsTEdit(Edit4), &TEdit::DblClick, this, &TForm1::Edit4DblClick);
    connect(AsTEdit(Edit6), &TEdit::DblClick, this, &TForm1::Edit6DblClick);
    connect(AsTEdit(Edit8), &TEdit::DblClick, this, &TForm1::Edit8DblClick);
    connect(AsTEdit(Edit10), &TEdit::DblClick, this, &TForm1::Edit10DblClick);

    connect(static_cast<TPanel *>(Panel1), &TPanel::Click, this, &TForm1::Panel1Click);

    // The close button closes the window, and with it the program, asking
    // nothing.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::FormCreate()
{
    show();
    activateWindow();
    setWindowTitle(QApplication::applicationName() + u"  V1.4 from 25.05.1999"_s);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        edit->setText(QString());
    Panel1->setText(u" Please enter values in input fields."_s);
    Edit1->setFocus();
}

// ---------------------------------------------------------------- conversions
// Each input's value is read once, every result text is built in memory and
// each field is assigned once. The results have no handlers, so nothing runs
// between the assignments, and once the input has been read nothing can fail.

namespace {

const QString kWrongInput = u" Wrong input or this value is too big!"_s;
const QString kNoAscii = u" Unable to show this as ASCII!"_s;

// Digits, codes and control-character names are ASCII.
QString FromAscii(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "0" fill on the left to a multiple of `group` digits: "101" -> "0101".
std::string ZeroFill(std::string digits, std::size_t group)
{
    const std::size_t fill = (group - digits.size() % group) % group;
    digits.insert(0, fill, '0');
    return digits;
}

// The four listings of every 8-bit code, made once: a text's listing then
// costs one append per character and notation.
struct CodeTexts {
    std::string decimal, binary, octal, hexadecimal;
};

const CodeTexts &CodeTextsOf(std::uint8_t code)
{
    static const std::array<CodeTexts, 256> table = [] {
        std::array<CodeTexts, 256> texts;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const radixo::Extended value(static_cast<unsigned>(c));
            texts[c] = {radixo::ValueToBase(10, value) + '.',
                        ZeroFill(radixo::ValueToBase(2, value), 8) + '.',
                        radixo::ValueToBase(8, value) + '.',
                        radixo::ValueToBase(16, value) + '.'};
        }
        return texts;
    }();
    return table[code];
}

// An input's 8-bit text; a character without a code is wrong input like
// any other, caught where the handler catches every failure.
std::string EightBitInput(const QString &text)
{
    std::optional<std::string> eightBit = radixo::ToEightBit(text);
    if (!eightBit)
        throw radixo::ConversionError();
    return std::move(*eightBit);
}

// A result shows from its first character, the most significant digit or
// the first code, however long it is.
void ShowResult(QLineEdit *result, const QString &text)
{
    result->setText(text);
    result->setCursorPosition(0);
}

} // namespace

// One run of a number input's change handler. The results are written in
// the order Edit4, Edit2, Edit6, Edit8 (the input's own result left out),
// then Edit10, then the own result, which receives the input's text as the
// input holds it: leading zeros kept, zero-filled in the binary row.
void TForm1::NumberChange(QLineEdit *input, int base, QLineEdit *ownResult, const QString &success)
{
    const QString text = input->text();
    if (text.isEmpty())
        return;
    try {
        const std::string digits = EightBitInput(text);
        const radixo::Extended value = radixo::BaseToValue(digits, base);

        const std::pair<QLineEdit *, int> results[] = {{Edit4, 2}, {Edit2, 10}, {Edit6, 8}, {Edit8, 16}};
        for (const auto &[field, fieldBase] : results) {
            if (field == ownResult)
                continue;
            std::string written = radixo::ValueToBase(fieldBase, value);
            if (fieldBase == 2)
                written = ZeroFill(std::move(written), 4);
            ShowResult(field, FromAscii(written));
        }
        // Edit2 now holds the exact digits of value: reading it back would
        // only give value again.
        ShowResult(Edit10, value < 256 ? radixo::FromEightBit(radixo::AsciiName(value)) : kNoAscii);
        ShowResult(ownResult, ownResult == Edit4 ? FromAscii(ZeroFill(digits, 4)) : text);
        Panel1->setText(success);
        Gross();
    } catch (const std::exception &) {
        Panel1->setText(kWrongInput);
        input->setText(QString());
    }
}

void TForm1::Edit1Change()
{
    NumberChange(Edit1, 10, Edit2, u" Enter decimal (0..9) ..."_s);
}

void TForm1::Edit3Change()
{
    NumberChange(Edit3, 2, Edit4, u" Enter binary (0..1) ..."_s);
}

void TForm1::Edit5Change()
{
    NumberChange(Edit5, 8, Edit6, u" Enter octal (0..7) ..."_s);
}

void TForm1::Edit7Change()
{
    NumberChange(Edit7, 16, Edit8, u" Enter hexadecimal (0..F) ..."_s);
}

// Lists the 8-bit code of every character in the four notations, each code
// followed by ".", and repeats the text itself. A character without a code
// fails before any result changes.
void TForm1::Edit9Change()
{
    const QString text = Edit9->text();
    if (text.isEmpty())
        return;
    try {
        const std::string codes = EightBitInput(text);

        std::string decimal, binary, octal, hexadecimal;
        decimal.reserve(4 * codes.size());
        binary.reserve(9 * codes.size());
        octal.reserve(4 * codes.size());
        hexadecimal.reserve(3 * codes.size());
        for (const char c : codes) {
            const CodeTexts &texts = CodeTextsOf(static_cast<std::uint8_t>(c));
            decimal += texts.decimal;
            binary += texts.binary;
            octal += texts.octal;
            hexadecimal += texts.hexadecimal;
        }
        ShowResult(Edit2, FromAscii(decimal));
        ShowResult(Edit4, FromAscii(binary));
        ShowResult(Edit6, FromAscii(octal));
        ShowResult(Edit8, FromAscii(hexadecimal));
        ShowResult(Edit10, text);
        Panel1->setText(u" Enter one or more ASCII-character ..."_s);
        Anzeige();
    } catch (const std::exception &) {
        Panel1->setText(kNoAscii);
        Edit9->setText(QString());
    }
}

// A mode button names its conversion, moves the focus into its input with
// the whole text selected, and converts the input once more.
void TForm1::ModeClick(const QString &status, QLineEdit *input, void (TForm1::*change)())
{
    Panel1->setText(status);
    input->setFocus();
    input->selectAll();
    (this->*change)();
}

void TForm1::Button1Click()
{
    ModeClick(u" Conversion decimal to ..."_s, Edit1, &TForm1::Edit1Change);
}

void TForm1::Button2Click()
{
    ModeClick(u" Conversion binary to ..."_s, Edit3, &TForm1::Edit3Change);
}

void TForm1::Button3Click()
{
    ModeClick(u" Conversion octal to ..."_s, Edit5, &TForm1::Edit5Change);
}

void TForm1::Button4Click()
{
    ModeClick(u" Conversion hexadecimal to ..."_s, Edit7, &TForm1::Edit7Change);
}

void TForm1::Button5Click()
{
    ModeClick(u" ASCII-character to ..."_s, Edit9, &TForm1::Edit9Change);
}

// The warning counts the decimal result's characters: 20 or more.
void TForm1::Gross()
{
    if (Edit2->text().size() > 19)
        Panel1->setText(u" Some kind of rounding takes place if more than 18 digits entered!"_s);
    Panel1->repaint();
    Anzeige();
}

void TForm1::Anzeige()
{
    for (QLineEdit *result : {Edit2, Edit4, Edit6, Edit8, Edit10})
        result->setToolTip(result->text());
}

// ---------------------------------------------------------------- copying

void TForm1::Edit2DblClick()
{
    CopyResult(Edit2);
}

void TForm1::Edit4DblClick()
{
    CopyResult(Edit4);
}

void TForm1::Edit6DblClick()
{
    CopyResult(Edit6);
}

void TForm1::Edit8DblClick()
{
    CopyResult(Edit8);
}

void TForm1::Edit10DblClick()
{
    CopyResult(Edit10);
}

// The whole text to the clipboard as plain text, leading blanks and all. An
// empty result copies nothing and leaves the clipboard as it was.
void TForm1::CopyResult(QLineEdit *result)
{
    result->selectAll();
    result->copy();
}

// ---------------------------------------------------------------- about box

void TForm1::Panel1Click()
{
    const QStringList lines{
        u"Radixo bin, octal, hex and decimal."_s,
        u"Version V1.4 from 25.05.1999"_s,
        QString(),
        QString(),
        QStringLiteral(RADIXO_MAKER_NAME),
        u"phone "_s + QStringLiteral(RADIXO_MAKER_PHONE),
    };
    radixo::ShowInformation(this, lines.join(u'\n'));
}
