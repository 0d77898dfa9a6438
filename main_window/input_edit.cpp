#include "main_window/input_edit_p.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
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

namespace radixo {

namespace {

// Capitals as the text arrives, and a length that is refused. A validator
// sees every change (keys, paste, drop, undo, setText) before the line edit
// takes it and emits textChanged, so the lower-case text is never shown or
// signalled. Qt takes back a change by the user that it calls Invalid, as a
// whole, and emits inputRejected; setText() keeps such a text as it was
// given and emits inputRejected before textChanged.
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

} // namespace

InputEdit::InputEdit(QWidget *parent) : TEdit(parent)
{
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
bool InputEdit::event(QEvent *event)
{
    ++eventDepth_;
    const bool handled = TEdit::event(event);
    --eventDepth_;
    if (eventDepth_ == 0 && changePending_) {
        changePending_ = false;
        emit Change();
    }
    return handled;
}

void InputEdit::SetUpperCase()
{
    upperCase_ = true;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
}

void InputEdit::SetLengthLimit(int longest)
{
    longest_ = longest;
    validatedLongest_ = longest;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
    connect(this, &QLineEdit::inputRejected, this, &InputEdit::TooLong, Qt::UniqueConnection);
}

void InputEdit::SetPasteLimit(int longest)
{
    longest_ = longest;
}

bool InputEdit::Refuses(qsizetype incoming)
{
    if (longest_ < 0)
        return false;
    if (text().size() - selectedText().size() + incoming <= longest_)
        return false;
    emit TooLong();
    return true;
}

void InputEdit::PasteWithinLimit()
{
    if (!Refuses(QApplication::clipboard()->text().size()))
        paste();
}

void InputEdit::keyPressEvent(QKeyEvent *event)
{
    caretShown_.invalidate();
    if (event->matches(QKeySequence::Paste) && Refuses(QApplication::clipboard()->text().size())) {
        event->accept();
        return;
    }
    TEdit::keyPressEvent(event);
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
void InputEdit::keyReleaseEvent(QKeyEvent *event)
{
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    const bool shownSincePress =
        caretShown_.isValid() && (flashTime <= 0 || caretShown_.elapsed() < flashTime / 4);
    caretShown_.invalidate();
    if (!shownSincePress) {
        TEdit::keyReleaseEvent(event);
        return;
    }
    // The rest of QLineEdit's release: where the platform has a software
    // keyboard, it is asked for.
    if (qApp->autoSipEnabled())
        QGuiApplication::inputMethod()->show();
    QWidget::keyReleaseEvent(event);
}

void InputEdit::focusOutEvent(QFocusEvent *event)
{
    caretShown_.invalidate();
    TEdit::focusOutEvent(event);
}

// The middle button pastes the X11 selection.
void InputEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
        Refuses(QApplication::clipboard()->text(QClipboard::Selection).size())) {
        event->accept();
        return;
    }
    TEdit::mouseReleaseEvent(event);
}

void InputEdit::PrepareMenu(QMenu *menu)
{
    if (longest_ < 0)
        return;
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, &InputEdit::PasteWithinLimit);
    }
}

void InputEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const qsizetype incoming = event->commitString().size() - std::max(0, event->replacementLength());
    if (incoming > 0 && Refuses(incoming)) {
        event->accept();
        return;
    }
    TEdit::inputMethodEvent(event);
}

void InputEdit::dropEvent(QDropEvent *event)
{
    if (event->mimeData() != nullptr && event->mimeData()->hasText() && Refuses(event->mimeData()->text().size())) {
        event->ignore();
        return;
    }
    TEdit::dropEvent(event);
}

} // namespace radixo
