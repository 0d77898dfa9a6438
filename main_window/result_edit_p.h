// The window's results: edit fields whose text only the program sets.
// Private to main_window/.
#pragma once

#include "main_window/edit_p.h"

namespace radixo {

// A result: a TEdit (edit_p.h), read-only, whose text nothing but setText()
// alters, neither a key, a dead key or compose sequence, an input method's
// commit string, a drop, nor the context menu, which offers only copying
// and selecting. Its background is the results' own (palette_colours_p.h)
// and follows every later change of the palette.
// A double-click first does what a line edit does (select a word), then
// emits DblClick.
class ResultEdit : public TEdit {
    Q_OBJECT
public:
    explicit ResultEdit(QWidget *parent);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace radixo
