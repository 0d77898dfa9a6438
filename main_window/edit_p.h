// The window's edit fields and the toolkit behaviours that Qt does not have
// by itself: select-all on keyboard and code focus, capitals as typed,
// results that nothing alters, a length limit that refuses. Private to
// main_window/.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>

class QWidget;

namespace radixo {

// An edit field. Whenever it gets the focus from the keyboard (Tab, Backtab,
// a shortcut) or from code (setFocus()), its whole text is selected so that
// typing replaces it; a mouse click places the caret as usual, and coming
// back from another window or a context menu keeps the selection it had.
// No length limit (Qt's default cuts at 32767 characters). A key held with
// Alt alone (no Ctrl, no AltGr) types nothing; its shortcut, if it has one,
// still works, and so do characters typed with AltGr, dead keys and input
// methods.
// A double-click first does what a line edit does (select a word), then
// emits DblClick.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);

    // Letters typed, pasted, dropped or assigned by setText() become capitals
    // at once; setText("ab") leaves "AB" and emits textChanged once, with
    // "AB". Every character keeps its place, so the caret does not move.
    void SetUpperCase();

    // A change by the user (keys, paste from the keyboard, the context menu
    // or the middle button, drop, an input method, undo) that would leave
    // more than longest characters is refused: the text stays as it was,
    // textChanged is not emitted, TooLong is. A paste, drop or commit string
    // is measured before it is taken, so a megabyte costs no more than one
    // character. setText() is not checked. Combines with SetUpperCase().
    // TooLong may be emitted from inside the edit's own change: its handler
    // must leave the edit alone.
    void SetLengthLimit(int longest);

    // Only a paste, drop or commit string that would leave more than longest
    // characters is refused, measured before it is taken, with TooLong,
    // which comes from outside the edit's own change (its handler may set
    // the text); keys and everything else go through as they are.
    void SetPasteLimit(int longest);

    // For a text of digits, capital letters, blanks and full stops only:
    // lays it out glyph by glyph from the font's own widths, without text
    // shaping (no kerning, no ligatures, which digits do not need), which
    // costs a fraction of shaping a long line. Every other font setting
    // still comes from the parent.
    void SetUnshaped();

    // Makes this edit a result: read-only, and nothing but setText() alters
    // its text, neither a key, a dead key or compose sequence, an input
    // method's commit string, a drop, nor the context menu, which offers
    // only copying and selecting. Its background is its parent's Base moved
    // towards the Text colour in hundredths of the way, at least one and at
    // most half the way, until the two backgrounds stand apart (a contrast
    // ratio of 1.35), and beyond the first hundredth never so far that the
    // text would drop below 4.5 : 1 against it; it follows every later
    // change of the palette.
    void SetResult();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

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
    // returns.
    void Change();
    void DblClick();
    void TooLong();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Whether incoming characters, in place of the selection, would pass the
    // limit; if so, emits TooLong.
    bool Refuses(qsizetype incoming);
    void PasteWithinLimit();

    int eventDepth_ = 0;         // how deep inside its own event() the edit is
    bool changePending_ = false; // the text changed there; Change still to come
    bool result_ = false;
    bool upperCase_ = false;
    int longest_ = -1;          // for pastes, drops and commits; -1: none
    int validatedLongest_ = -1; // for every change; -1: none
    QElapsedTimer caretShown_;  // since a key press showed the caret anew
};

} // namespace radixo
