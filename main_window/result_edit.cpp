/*
 * Closes the ways by which a user could edit the field: the constructor switches them off, and the
 * event handlers ignore input method and drag events that arrive all the same.
 */
#include "main_window/result_edit_p.h"

#include "main_window/palette_colours_p.h"
#include "main_window/palette_follower_p.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMouseEvent>

namespace radixo {

ResultEdit::ResultEdit(QWidget *parent) : TEdit(parent)
{
    setReadOnly(true);
    setAcceptDrops(false);
    // Qt's read-only line edit still tells the input method it takes text,
    // and inserts what the input method commits.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The rule reads the parent's Base because it sets this widget's own: starting from its own
    // last result, each update would shift the colour further.
    PaletteFollower::FollowInRole(this, QPalette::Base, PaletteFollower::From::Around, [](const QPalette &around) {
        return ResultBackground(around.color(QPalette::Base), around.color(QPalette::Text));
    });
}

QVariant ResultEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return TEdit::inputMethodQuery(query);
}

void ResultEdit::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

void ResultEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void ResultEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void ResultEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void ResultEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The word is selected before the signal goes out, so a directly connected handler can still
    // replace that selection.
    TEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace radixo
