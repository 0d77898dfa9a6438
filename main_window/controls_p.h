// The controls of the window and the few toolkit behaviours that Qt does not
// have by itself: select-all on keyboard and code focus, capitals as typed,
// results that nothing alters, a length limit that refuses, a clickable
// status line that screen readers hear, buttons that answer their mnemonic
// letter alone, the close button with its door, the hint rule for tooltips,
// the window font with its scale, and the information box. Private to
// main_window/.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QFont;
class QPaintDevice;
class QWidget;

namespace radixo {

// An edit field. Whenever it gets the focus from the keyboard (Tab, Backtab,
// a shortcut) or from code (setFocus()), its whole text is selected so that
// typing replaces it; a mouse click places the caret as usual, and coming
// back from another window or a context menu keeps the selection it had.
// No length limit (Qt's default cuts at 32767 characters).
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
    // towards the Text colour until the two backgrounds stand apart (a
    // contrast ratio of 1.35), never so far that the text would drop below
    // 4.5 : 1 against it; it follows every later change of the palette.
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
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FollowPalette();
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
};

// A push button that also answers the mnemonic letter of any button of its
// window pressed alone (with or without Shift), as dialog buttons do: with
// the focus on it, "S" presses "&Schließen". Enter presses the button itself.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The close button: the door glyph and "&Schließen". Closing is its
// window's business; see TForm1.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(QWidget *parent, int glyphSize);
};

// A group box drawn as the designer drew it: a thin frame whose top line runs
// through the middle of the title, the title in the window font at the
// left, so that the contents sit at their designed places whatever title
// height the style would otherwise reserve.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The status line: its text on one line, left-aligned right at the inner
// edge of a sunken frame like the edit fields', vertically centred, cut off
// at the right edge without an ellipsis. setText() shows the new text at the
// next paint; repaint() draws it at once. A left click (press and release
// on the panel) emits Click. Screen readers know it as a status bar named by
// its current text, and hear every new text: QLabel::setText() tells them
// once per change, as long as no accessible name is set in its place.
class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// The hint rule, for window and every widget in it at the time of the call:
// a hint (the tool tip text) shows after the pointer has rested 500 ms, at
// once when moving on while one is showing, and hides after 2500 ms, on any
// key but a modifier alone (Shift, Ctrl, Alt, AltGr, Meta, the locks) or
// any input-method text, on any button, or when the pointer leaves. A hint
// that has shown its 2500 ms does not come back while the pointer stays on
// its control; it shows again once the pointer has left and come back (a
// hint hidden by a key or a button comes back with the next rest). Only the
// part before a first "|" shows, as plain text; when that part is empty
// nothing shows, not the parent's hint either. A widget without a hint
// shows its nearest parent's. Hints set later with setToolTip() follow the
// same rule.
void ApplyHintRule(QWidget *window);

// "MS Sans Serif" at 8.25 points (11 pixels at 96 dots per inch). Where it
// is missing or only a bitmap font (as on Windows), a scalable font of the
// same widths ("Microsoft Sans Serif", "Arial", "Liberation Sans",
// "Arimo"), else the system's sans.
QFont DesignFont();

// The factor for every designed place and size: the height of a "0" in font
// on device over the designed 13 pixels.
double DesignScale(const QFont &font, const QPaintDevice *device);

// The toolkit's information box: caption "Informationen", the information
// icon, message as plain text (each line feed starts a line, and a line
// wraps at word boundaries only where it would be wider than half the
// screen), one "OK" that is both default (Enter) and cancel (Esc, close
// box); centred on the screen, modal, the parent taking no input meanwhile. Ctrl+C copies caption,
// message and button as plain text on every platform, in the format that
// Windows message boxes use. Returns when the box is closed.
void ShowInformation(QWidget *parent, const QString &message);

} // namespace radixo
