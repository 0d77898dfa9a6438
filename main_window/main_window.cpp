#include "main_window/main_window.h"

#include "main_window/application_window_p.h"
#include "main_window/button_p.h"
#include "main_window/close_button_p.h"
#include "main_window/design_font_p.h"
#include "main_window/edit_p.h"
#include "main_window/frame_outline_style_p.h"
#include "main_window/group_box_p.h"
#include "main_window/hints_p.h"
#include "main_window/information_box_p.h"
#include "main_window/input_edit_p.h"
#include "main_window/palette_follower_p.h"
#include "main_window/result_edit_p.h"
#include "main_window/status_line_p.h"
#include "main_window_config.h"
#include "results/status_texts.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QPalette>
#include <QShortcut>
#include <QStringEncoder>
#include <QStyleFactory>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using radixo::InputEdit;
using radixo::InputKind;
using radixo::ResultEdit;
using radixo::TBitBtn;
using radixo::TButton;
using radixo::TEdit;
using radixo::TGroupBox;
using radixo::TPanel;
namespace status = radixo::status;

namespace {

// The window as designed, in pixels for a font whose "0" is 13 pixels high.
constexpr int kClientWidth = 437;
constexpr int kClientHeight = 200;
constexpr int kEditWidth = 169;
constexpr int kEditHeight = 21;
constexpr int kButtonWidth = 49;
constexpr int kButtonHeight = 19;
constexpr int kGlyphSize = 16;
constexpr QRect kInputBox(12, 4, 233, 145);
constexpr QRect kResultBox(244, 4, 185, 145);
constexpr QRect kCloseButton(340, 160, 89, 28);

const QString kInputTitle = u"Input"_s;
const QString kResultTitle = u"Result"_s;
const QString kDecimalCaption = u"Decimal"_s;
const QString kBinaryCaption = u"Binary"_s;
const QString kOctalCaption = u"Octal"_s;
const QString kHexCaption = u"Hex"_s;
const QString kAsciiCaption = u"ASCII"_s;

// The caption's and the about box's version and date: a designed text, not
// the program's version (project() in CMakeLists.txt), which --version,
// the packages and the Windows version block give, and which this text
// does not follow.
const QString kDesignedVersion = u"V1.4 from 25.05.1999"_s;

// The factor for the window's designed places and sizes: the window font's
// height over the designed one, and as much more as the captions of the
// buttons and the titles of the group boxes need to fit the room the design
// gives them, where a font with wider letters stands in for the designed
// one.
double WindowScale(const QWidget *window)
{
    QList<radixo::CaptionRoom> captions;
    for (const QString &mode : {kDecimalCaption, kBinaryCaption, kOctalCaption, kHexCaption, kAsciiCaption})
        captions.append({mode, kButtonWidth});
    captions.append({TBitBtn::Caption(), kCloseButton.width(), kGlyphSize, TBitBtn::kGlyphSpacing});
    // A title's background ends before the frame's right-hand line.
    for (const auto &[title, box] : {std::pair(kInputTitle, kInputBox), std::pair(kResultTitle, kResultBox)})
        captions.append({title, box.width(), TGroupBox::kTitleLeft + TGroupBox::kTitlePadding, 1, false});
    return radixo::DesignScale(window->font(), window, window->style(), captions);
}

// A caption bar with only a close box, and a fixed size.
#ifdef Q_OS_WIN
// On Windows a tool window, with the small caption bar: the taskbar and the
// task switcher leave it out, and the program's entry there is its
// ApplicationWindow.
constexpr Qt::WindowType kFrameType = Qt::Tool;
#else
// Elsewhere an ordinary window: X11 taskbars leave out utility windows, so a
// tool window would have no entry at all.
constexpr Qt::WindowType kFrameType = Qt::Window;
#endif
constexpr Qt::WindowFlags kFrame = kFrameType | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::MSWindowsFixedSizeDialogHint;

// Gives window the palette's button face as its background, now and after
// every change of its palette. The controls inherit it.
void UseButtonFace(QWidget *window)
{
    radixo::PaletteFollower::FollowInRole(window, QPalette::Window, radixo::PaletteFollower::From::Own,
                                          [](const QPalette &palette) { return palette.color(QPalette::Button); });
}

// Every edit of the window is a TEdit.
TEdit *AsTEdit(QLineEdit *edit)
{
    return static_cast<TEdit *>(edit);
}

// The rule and the table of status texts speak UTF-8; the window's texts are
// QStrings. A lone surrogate, which no 8-bit code stands for, becomes the
// replacement character (which has none either), not a "?" (which has).
std::string ToUtf8(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString TForm1::TooLongText()
{
    return FromUtf8(status::kTextTooLong);
}

const TForm1::NumberRow TForm1::kDecimal{&TForm1::Edit1, InputKind::Decimal, &TForm1::Edit2, status::kDecimalMode,
                                          &TForm1::Edit1Change};
const TForm1::NumberRow TForm1::kBinary{&TForm1::Edit3, InputKind::Binary, &TForm1::Edit4, status::kBinaryMode,
                                         &TForm1::Edit3Change};
const TForm1::NumberRow TForm1::kOctal{&TForm1::Edit5, InputKind::Octal, &TForm1::Edit6, status::kOctalMode,
                                        &TForm1::Edit5Change};
const TForm1::NumberRow TForm1::kHex{&TForm1::Edit7, InputKind::Hexadecimal, &TForm1::Edit8, status::kHexMode,
                                      &TForm1::Edit7Change};

TForm1::TForm1(QWidget *parent) : QWidget(parent, kFrame)
{
    // Closing the window ends the program, a tool window too (Qt leaves
    // that to ordinary windows and dialogs).
    setAttribute(Qt::WA_QuitOnClose);
    CreateControls();
#ifdef Q_OS_WIN
    // Where Windows' shell shows the windows (not on the offscreen platform
    // of the tests).
    if (QGuiApplication::platformName() == u"windows"_s)
        applicationWindow_ = std::make_unique<radixo::ApplicationWindow>(this);
#endif
    FormCreate();
    // The taskbar's window is shown after this one (the call is queued):
    // shown first, it held this window back.
    if (applicationWindow_ != nullptr)
        QMetaObject::invokeMethod(applicationWindow_.get(), &radixo::ApplicationWindow::ShowInTaskbar,
                                  Qt::QueuedConnection);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    setObjectName(u"Form1"_s);
    setFont(radixo::DesignFont());
    scale_ = WindowScale(this);
    setFixedSize(qRound(kClientWidth * scale_), qRound(kClientHeight * scale_));

    UseButtonFace(this);

    // In the order of the window's description, each group box before its
    // contents.
    GroupBox1 = CreateGroupBox(u"GroupBox1"_s, kInputBox, kInputTitle, {},
                               u"The five inputs with their mode buttons"_s);
    Button1 = CreateModeButton(u"Button1"_s, {8, 16}, kDecimalCaption, kDecimal.modeText, &TForm1::Button1Click);
    Edit1 = CreateNumberInput(kDecimal, u"Edit1"_s, {56, 16}, u"Input decimal"_s);
    Button2 = CreateModeButton(u"Button2"_s, {8, 40}, kBinaryCaption, kBinary.modeText, &TForm1::Button2Click);
    Button3 = CreateModeButton(u"Button3"_s, {8, 64}, kOctalCaption, kOctal.modeText, &TForm1::Button3Click);
    Button4 = CreateModeButton(u"Button4"_s, {8, 88}, kHexCaption, kHex.modeText, &TForm1::Button4Click);
    Edit3 = CreateNumberInput(kBinary, u"Edit3"_s, {56, 40}, u"Input binary"_s);
    Edit5 = CreateNumberInput(kOctal, u"Edit5"_s, {56, 64}, u"Input octal"_s);
    InputEdit *const hex = CreateNumberInput(kHex, u"Edit7"_s, {56, 88}, u"Input hexadecimal"_s);
    hex->SetUpperCase();
    Edit7 = hex;
    Button5 = CreateModeButton(u"Button5"_s, {8, 112}, kAsciiCaption, status::kTextMode, &TForm1::Button5Click);
    InputEdit *const text =
        CreateInput(u"Edit9"_s, {56, 112}, u"Input short text or character"_s, &TForm1::Edit9Change);
    text->SetLengthLimit(kLongestText);
    connect(text, &InputEdit::TooLong, this, &TForm1::Edit9TooLong);
    Edit9 = text;

    const QString resultHint = u", doubleclick copies it to clipboard"_s;
    GroupBox2 = CreateGroupBox(u"GroupBox2"_s, kResultBox, kResultTitle,
                               u"Doppelclick kopiert das Ergebnis in die Zwischenablage"_s,
                               u"Doppelclick kopiert das Ergebnis in die Zwischenablage"_s);
    Edit2 = CreateResult(u"Edit2"_s, {8, 16}, u"Result decimal"_s, u"Result decimal"_s + resultHint,
                         &TForm1::Edit2DblClick);
    Edit4 = CreateResult(u"Edit4"_s, {8, 40}, u"Result binary"_s, u"Result binary"_s + resultHint,
                         &TForm1::Edit4DblClick);
    Edit6 = CreateResult(u"Edit6"_s, {8, 64}, u"Result octal"_s, u"Result octal"_s + resultHint,
                         &TForm1::Edit6DblClick);
    Edit8 = CreateResult(u"Edit8"_s, {8, 88}, u"Result hexadecimal"_s, u"Result hexadecimal"_s + resultHint,
                         &TForm1::Edit8DblClick);
    Edit10 = CreateResult(u"Edit10"_s, {8, 112}, u"Result in ASCII"_s,
                          u"Result in ASCII (max. 255 char)"_s + resultHint, &TForm1::Edit10DblClick);

    // Numbers and the code listings are laid out without shaping; the text
    // input and its repetition in Edit10 hold any text and keep it.
    for (QLineEdit *digits : {Edit1, Edit3, Edit5, Edit7, Edit2, Edit4, Edit6, Edit8})
        AsTEdit(digits)->SetUnshaped();

    // The close button closes the window, and with it the program, asking
    // nothing.
    BitBtn1 = new TBitBtn(this, qRound(kGlyphSize * scale_));
    Place(BitBtn1, u"BitBtn1"_s, kCloseButton);
    BitBtn1->setToolTip(u"Close application"_s);
    BitBtn1->setAccessibleName(u"Schlie\u00DFen"_s);
    BitBtn1->setAccessibleDescription(u"Close application"_s);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    // The status line; a screen reader hears its text as its name. F1 shows
    // the about box as a click on it does, for those who cannot point.
    Panel1 = new TPanel(this);
    Place(Panel1, u"Panel1"_s, {12, 160, 321, 28});
    Panel1->setToolTip(u"Click for about box"_s);
    Panel1->setAccessibleDescription(u"Click for about box"_s);
    connect(Panel1, &TPanel::Click, this, &TForm1::Panel1Click);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TForm1::Panel1Click);

    setAccessibleDescription(u"Radixo bin, octal, hex and decimal."_s);

    // The tab order, round: from BitBtn1 Tab returns to Button1. The group
    // boxes and the status line take no focus.
    QWidget *const tabStops[] = {Button1, Edit1, Button2, Button3, Button4, Edit3, Edit5, Edit7,
                                 Button5, Edit9, Edit2, Edit4, Edit6, Edit8, Edit10, BitBtn1};
    for (std::size_t i = 1; i < std::size(tabStops); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);

    // The window's style: the application's, the edits' frames drawn with
    // outlines that stand out and kept as pixmaps, and over it the one that
    // carries the hints' delays.
    QStyle *frames = new radixo::FrameOutlineStyle(QStyleFactory::create(QApplication::style()->name()));
    radixo::ApplyHintRule(this, frames);
}

void TForm1::Place(QWidget *control, const QString &name, const QRect &designed)
{
    const auto scaled = [this](int value) { return qRound(value * scale_); };
    control->setObjectName(name);
    control->setGeometry(scaled(designed.left()), scaled(designed.top()), scaled(designed.width()),
                         scaled(designed.height()));
}

QGroupBox *TForm1::CreateGroupBox(const QString &name, const QRect &place, const QString &caption,
                                  const QString &hint, const QString &description)
{
    auto *box = new TGroupBox(this, scale_);
    Place(box, name, place);
    box->setTitle(caption);
    box->setToolTip(hint);
    box->setAccessibleName(caption);
    box->setAccessibleDescription(description);
    return box;
}

// A screen reader names a mode button by its caption and describes it by
// the status text it shows.
QPushButton *TForm1::CreateModeButton(const QString &name, const QPoint &place, const QString &caption,
                                      std::string_view modeText, void (TForm1::*click)())
{
    auto *button = new TButton(GroupBox1);
    Place(button, name, {place, QSize(kButtonWidth, kButtonHeight)});
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(FromUtf8(modeText).trimmed());
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

InputEdit *TForm1::CreateInput(const QString &name, const QPoint &place, const QString &hint,
                               void (TForm1::*change)())
{
    auto *edit = new InputEdit(GroupBox1);
    Place(edit, name, {place, QSize(kEditWidth, kEditHeight)});
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    edit->setAccessibleDescription(hint);
    connect(edit, &InputEdit::Change, this, change);
    return edit;
}

InputEdit *TForm1::CreateNumberInput(const NumberRow &row, const QString &name, const QPoint &place,
                                     const QString &hint)
{
    InputEdit *const edit = CreateInput(name, place, hint, row.change);
    edit->SetPasteLimit(static_cast<int>(radixo::LongestInput(row.kind)));
    connect(edit, &InputEdit::TooLong, this, [this, &row] { NumberTooLong(row); });
    return edit;
}

// A screen reader keeps the designed hint as the description when the hint
// becomes the result.
ResultEdit *TForm1::CreateResult(const QString &name, const QPoint &place, const QString &what,
                                 const QString &hint, void (TForm1::*dblClick)())
{
    auto *edit = new ResultEdit(GroupBox2);
    Place(edit, name, {place, QSize(kEditWidth, kEditHeight)});
    edit->setToolTip(hint);
    edit->setAccessibleName(what);
    edit->setAccessibleDescription(hint);
    connect(edit, &ResultEdit::DblClick, this, dblClick);
    return edit;
}

void TForm1::FormCreate()
{
    show();
    activateWindow();
    setWindowTitle(QApplication::applicationName() + u"  "_s + kDesignedVersion);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        edit->setText(QString());
    Panel1->setText(FromUtf8(status::kWelcome));
    Edit1->setFocus();
}

// ---------------------------------------------------------------- conversions
// What a conversion shows, every result text and the status text, comes
// from the rule (results/results.h), decided before any field changes; the
// handlers write it, each field once. The results have no handlers, so
// nothing runs between the assignments.

namespace {

// A result shows from its first character, the most significant digit or
// the first code, however long it is.
void ShowResult(QLineEdit *result, const std::string &text)
{
    result->setText(FromUtf8(text));
    result->setCursorPosition(0);
}

} // namespace

// One run of a number input's change handler. The results are written in
// the order Edit4, Edit2, Edit6, Edit8 (the input's own result left out),
// then Edit10, then the own result, which receives the input's text as the
// input holds it: leading zeros kept, zero-filled in the binary row. A
// refused input is emptied, which runs this handler again, to no effect.
void TForm1::NumberChange(const NumberRow &row)
{
    QLineEdit *const input = this->*row.input;
    const radixo::Shown shown = radixo::Show(row.kind, ToUtf8(input->text()));
    if (shown.outcome == radixo::Shown::Outcome::Unchanged)
        return;
    const TPanel::OneChange statusChange(Panel1);
    if (shown.outcome == radixo::Shown::Outcome::Refused) {
        Panel1->setText(FromUtf8(shown.status));
        input->setText(QString());
        return;
    }
    QLineEdit *const ownResult = this->*row.ownResult;
    const std::pair<QLineEdit *, const std::string &> results[] = {
        {Edit4, shown.binary}, {Edit2, shown.decimal}, {Edit6, shown.octal}, {Edit8, shown.hexadecimal}};
    const std::string *own = nullptr;
    for (const auto &[field, text] : results) {
        if (field == ownResult)
            own = &text;
        else
            ShowResult(field, text);
    }
    ShowResult(Edit10, shown.ascii);
    ShowResult(ownResult, *own);
    Panel1->setText(FromUtf8(shown.status));
    Gross();
}

void TForm1::NumberTooLong(const NumberRow &row)
{
    Panel1->setText(FromUtf8(status::kWrongInput));
    (this->*row.input)->setText(QString());
}

void TForm1::Edit1Change()
{
    NumberChange(kDecimal);
}

void TForm1::Edit3Change()
{
    NumberChange(kBinary);
}

void TForm1::Edit5Change()
{
    NumberChange(kOctal);
}

void TForm1::Edit7Change()
{
    NumberChange(kHex);
}

// Lists the 8-bit code of every character in the four notations, each code
// followed by ".", and repeats the text itself. A character without a code
// fails before any result changes, and the text is emptied; a text longer
// than Edit9 takes (which it refuses as it arrives) is kept, as
// Edit9TooLong keeps it.
void TForm1::Edit9Change()
{
    const radixo::Shown shown = radixo::Show(InputKind::Text, ToUtf8(Edit9->text()));
    switch (shown.outcome) {
    case radixo::Shown::Outcome::Unchanged:
        return;
    case radixo::Shown::Outcome::Refused:
        Panel1->setText(FromUtf8(shown.status));
        if (shown.status != status::kTextTooLong)
            Edit9->setText(QString());
        return;
    case radixo::Shown::Outcome::Converted:
        break;
    }
    ShowResult(Edit2, shown.decimal);
    ShowResult(Edit4, shown.binary);
    ShowResult(Edit6, shown.octal);
    ShowResult(Edit8, shown.hexadecimal);
    ShowResult(Edit10, shown.ascii);
    Panel1->setText(FromUtf8(shown.status));
    Anzeige();
}

// A mode button names its conversion, moves the focus into its input with
// the whole text selected, and converts the input once more.
void TForm1::ModeClick(std::string_view modeText, QLineEdit *input, void (TForm1::*change)())
{
    const TPanel::OneChange statusChange(Panel1);
    Panel1->setText(FromUtf8(modeText));
    input->setFocus();
    input->selectAll();
    (this->*change)();
}

void TForm1::ModeClick(const NumberRow &row)
{
    ModeClick(row.modeText, this->*row.input, row.change);
}

void TForm1::Button1Click()
{
    ModeClick(kDecimal);
}

void TForm1::Button2Click()
{
    ModeClick(kBinary);
}

void TForm1::Button3Click()
{
    ModeClick(kOctal);
}

void TForm1::Button4Click()
{
    ModeClick(kHex);
}

void TForm1::Button5Click()
{
    ModeClick(status::kTextMode, Edit9, &TForm1::Edit9Change);
}

// Edit9 kept its text; the results and their hints stay those of the last
// conversion.
void TForm1::Edit9TooLong()
{
    Panel1->setText(TooLongText());
}

// The status text, the rounding warning among them, is the rule's; here it
// is drawn at once.
void TForm1::Gross()
{
    Panel1->DrawChanged();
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
        u"Version "_s + kDesignedVersion,
        QString(),
        QString(),
        QStringLiteral(RADIXO_MAKER_NAME),
        u"phone "_s + QStringLiteral(RADIXO_MAKER_PHONE),
    };
    radixo::ShowInformation(this, lines.join(u'\n'));
}
