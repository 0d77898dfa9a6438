// The window's edit field, TEdit, with what its inputs and its results share.
// The inputs are InputEdits (input_edit_p.h), the results ResultEdits
// (result_edit_p.h). Private to main_window/.
#pragma once

#include <QLineEdit>

class QMenu;
class QWidget;

namespace radixo {

// An edit field. Whenever it gets the focus from the keyboard (Tab, Backtab,
// a shortcut) or from code (setFocus()), its whole text is selected so that
// typing replaces it; a mouse click places the caret as usual, and coming
// back from another window or a context menu keeps the selection it had.
// No length limit (Qt's default cuts at 32767 characters). A key held with
// Alt alone (no Ctrl, no AltGr) types nothing; its shortcut, if it has one,
// still works, and so do characters typed with AltGr, dead keys and input
// methods. The context menu is Qt's own, opened without waiting for it to
// close.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);

    // For a text of digits, capital letters, blanks and full stops only:
    // lays it out glyph by glyph from the font's own widths, without text
    // shaping (no kerning, no ligatures, which digits do not need), which
    // costs a fraction of shaping a long line. Every other font setting
    // still comes from the parent.
    void SetUnshaped();

protected:
    void focusInEvent(QFocusEvent *event) override;
    // Ignores a key typed with Alt alone, as above; every other key goes to
    // QLineEdit.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // Called with Qt's menu before it opens, to change it; TEdit's own
    // leaves it as it is.
    virtual void PrepareMenu(QMenu *menu);
};

} // namespace radixo
