// The window's inputs: edit fields that announce a change once the edit has
// taken it in, and may take letters as capitals and refuse a text that is
// too long. Private to main_window/.
#pragma once

#include "main_window/edit_p.h"

#include <QElapsedTimer>

namespace radixo {

// An input: a TEdit (edit_p.h) whose changes run a handler through Change.
class InputEdit : public TEdit {
    Q_OBJECT
public:
    explicit InputEdit(QWidget *parent);

    // Letters typed, pasted, dropped or assigned by setText() become capitals
    // at once; setText("ab") leaves "AB" and emits textChanged once, with
    // "AB". Every character keeps its place, so the caret does not move.
    void SetUpperCase();

    // A change by the user (keys, paste from the keyboard, the context menu
    // or the middle button, drop, an input method, undo) that would leave
    // more than longest characters is refused: the text stays as it was,
    // textChanged is not emitted, TooLong is. A paste, drop or commit string
    // is measured before it is taken, so a megabyte costs no more than one
    // character. TooLong may be emitted from inside the edit's own change:
    // its handler must leave the edit alone.
    // setText() of a longer text is not refused: the edit takes it as given
    // (not in capitals, where SetUpperCase() is on too), emits TooLong, then
    // textChanged and Change.
    void SetLengthLimit(int longest);

    // Only a paste, drop or commit string that would leave more than longest
    // characters is refused, measured before it is taken, with TooLong,
    // which comes from outside the edit's own change (its handler may set
    // the text); keys and everything else go through as they are.
    void SetPasteLimit(int longest);

signals:
    // The text changed, as textChanged says. Where the change comes with
    // one of the edit's own events (a key, a paste from the keyboard or the
    // middle button, a drop, an input method's text), Change comes once the
    // edit has handled that event to its end, its caret moved and shown,
    // so that a handler that paints the window at once paints the edit as
    // it stays, and nothing of the edit is left to paint again after it.
    // Any other change (setText(), the context menu's paste) emits Change
    // at once, inside textChanged. Either way Change has come and its
    // handlers have run before the event or the call that changed the text
    // returns. setText() of the text the edit holds changes nothing and
    // emits nothing.
    void Change();
    void TooLong();

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Qt's Paste, measured first.
    void PrepareMenu(QMenu *menu) override;

private:
    // Whether incoming characters, in place of the selection, would pass the
    // limit; if so, emits TooLong.
    bool Refuses(qsizetype incoming);
    void PasteWithinLimit();

    int eventDepth_ = 0;         // how deep inside its own event() the edit is
    bool changePending_ = false; // the text changed there; Change still to come
    bool upperCase_ = false;
    int longest_ = -1;          // for pastes, drops and commits; -1: none
    int validatedLongest_ = -1; // for every change; -1: none
    QElapsedTimer caretShown_;  // since a key press showed the caret anew
};

} // namespace radixo
