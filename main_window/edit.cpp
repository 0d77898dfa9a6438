#include "main_window/edit_p.h"

#include "main_window/palette_colours_p.h"
#include "main_window/palette_follower_p.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace radixo {

namespace {

// Capitals as the text arrives, and a length that is refused. A validator
// sees every change (keys, paste, drop, undo, setText) before the line edit
// takes it and emits textChanged, so the lower-case text is never shown or
// signalled; a text it calls Invalid Qt takes back as a whole, emitting
// inputRejected.
class InputRule : public QValidator {
public:
    InputRule(bool upperCase, int longest, QObject *parent)
        : QValidator(parent), upperCase_(upperCase), longest_(longest)
    {
    }

    State validate(QString &input, int & /*pos*/) const override
    {
        if (longest_ >= 0 && input.size() > longest_)
            return Invalid;
        if (upperCase_) {
            // One code unit for one: "ß" stays "ß" rather than growing to
            // "SS", so positions and the caret stay where they were.
            for (QChar &ch : input)
                ch = ch.toUpper();
        }
        return Acceptable;
    }

private:
    bool upperCase_;
    int longest_;
};

// A key held with Alt, and neither Ctrl nor AltGr, that brings a character:
// Alt+letter is a mnemonic or a menu key, never text, in the edits of
// Windows and of the Linux desktops alike. A character typed with AltGr
// still types: Windows reports AltGr as Ctrl+Alt (or, once Qt has seen the
// AltGr key itself, as the group switch), X11 as no Alt at all. Keys that
// bring no printable character (Alt+Backspace, Alt+F4, Alt with the
// keypad's digits, which on Windows compose a character that arrives on
// its own once Alt is released) are not held back.
bool TypedWithAlt(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    if (!held.testFlag(Qt::AltModifier) || held.testAnyFlags(Qt::ControlModifier | Qt::GroupSwitchModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && (text.front().isPrint() || text.front().category() == QChar::Other_Format);
}

} // namespace

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (eventDepth_ > 0)
            changePending_ = true;
        else
            emit Change();
    });
}

// A key press changes the text in the middle of QLineEdit's handling of it:
// the caret moves, and its blinking restarts in the shown phase, only after
// textChanged. A handler that painted the window from inside textChanged
// would paint the edit, and everything under its caret, once then and once
// more for the caret.
bool TEdit::event(QEvent *event)
{
    ++eventDepth_;
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    if (eventDepth_ == 0 && changePending_) {
        changePending_ = false;
        emit Change();
    }
    return handled;
}

void TEdit::SetUpperCase()
{
    upperCase_ = true;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
}

void TEdit::SetLengthLimit(int longest)
{
    longest_ = longest;
    validatedLongest_ = longest;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
    connect(this, &QLineEdit::inputRejected, this, &TEdit::TooLong, Qt::UniqueConnection);
}

void TEdit::SetPasteLimit(int longest)
{
    longest_ = longest;
}

bool TEdit::Refuses(qsizetype incoming)
{
    if (longest_ < 0 || isReadOnly())
        return false;
    if (text().size() - selectedText().size() + incoming <= longest_)
        return false;
    emit TooLong();
    return true;
}

void TEdit::PasteWithinLimit()
{
    if (!Refuses(QApplication::clipboard()->text().size()))
        paste();
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    caretShown_.invalidate();
    if (TypedWithAlt(event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste) && Refuses(QApplication::clipboard()->text().size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // A key that QLineEdit takes restarts the caret's blinking in the shown
    // phase and draws the caret where the key left it.
    if (event->isAccepted())
        caretShown_.start();
}

// QLineEdit restarts the caret's blinking once more when the key is
// released, and draws the caret for it again. Right after the press has
// done so, the caret is shown and drawn where it stays: drawing it again
// would send the same pixels to the screen in a flush of their own, after
// the one that showed the keystroke. The blinking then runs on from the
// press. Later, or after any other key, the release does what QLineEdit
// does. The caret first hides half a flash time after the press, or
// somewhat before: Qt's blink timer may fire a twentieth of its interval
// early (at 476 ms for a flash time of 1000 ms). Only within the first
// quarter of the flash time is it surely still standing.
void TEdit::keyReleaseEvent(QKeyEvent *event)
{
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    const bool shownSincePress =
        caretShown_.isValid() && (flashTime <= 0 || caretShown_.elapsed() < flashTime / 4);
    caretShown_.invalidate();
    if (!shownSincePress || isReadOnly()) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    // The rest of QLineEdit's release: where the platform has a software
    // keyboard, it is asked for.
    if (qApp->autoSipEnabled())
        QGuiApplication::inputMethod()->show();
    QWidget::keyReleaseEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    caretShown_.invalidate();
    QLineEdit::focusOutEvent(event);
}

// The middle button pastes the X11 selection.
void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
        Refuses(QApplication::clipboard()->text(QClipboard::Selection).size())) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, with its Paste measuring first.
void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (longest_ >= 0) {
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != pasteText)
                continue;
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &TEdit::PasteWithinLimit);
        }
    }
    menu->popup(event->globalPos());
}

void TEdit::SetUnshaped()
{
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
}

void TEdit::SetResult()
{
    result_ = true;
    setReadOnly(true);
    setAcceptDrops(false);
    // Qt's read-only line edit still tells the input method it takes text,
    // and inserts what the input method commits.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    PaletteFollower::FollowInRole(this, QPalette::Base, PaletteFollower::From::Around, [](const QPalette &around) {
        return ResultBackground(around.color(QPalette::Base), around.color(QPalette::Text));
    });
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (result_ && query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    const qsizetype incoming = event->commitString().size() - std::max(0, event->replacementLength());
    if (incoming > 0 && Refuses(incoming)) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void TEdit::dropEvent(QDropEvent *event)
{
    const bool tooLong = !result_ && event->mimeData() != nullptr && event->mimeData()->hasText() &&
                         Refuses(event->mimeData()->text().size());
    if (result_ || tooLong) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace radixo
