// The controls of the window and the few toolkit behaviours that Qt does not
// have by itself: select-all on keyboard and code focus, capitals as typed,
// a clickable status line, buttons that answer their mnemonic letter alone,
// the close button with its door, the hint rule for tooltips, the window
// font with its scale, and the information box. Private to main_window/.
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

signals:
    void DblClick();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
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
// on the panel) emits Click. Being a QLabel, it tells screen readers its
// current text.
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
// key or button, or when the pointer leaves. Only the part before a first
// "|" shows, as plain text; when that part is empty nothing shows, not the
// parent's hint either. A widget without a hint shows its nearest parent's.
// Hints set later with setToolTip() follow the same rule.
void ApplyHintRule(QWidget *window);

// "MS Sans Serif" at 8.25 points (11 pixels at 96 dots per inch). Where it
// is missing, a font of the same widths ("Microsoft Sans Serif", "Arial",
// "Liberation Sans", "Arimo"), else the system's sans.
QFont DesignFont();

// The factor for every designed place and size: the height of a "0" in font
// on device over the designed 13 pixels.
double DesignScale(const QFont &font, const QPaintDevice *device);

// The toolkit's information box: caption "Informationen", the information
// icon, message as plain text (each line feed starts a line), one "OK" that
// is both default (Enter) and cancel (Esc, close box); centred on the screen,
// modal, the parent taking no input meanwhile. Ctrl+C copies caption,
// message and button as plain text on every platform, in the format that
// Windows message boxes use. Returns when the box is closed.
void ShowInformation(QWidget *parent, const QString &message);

} // namespace radixo
