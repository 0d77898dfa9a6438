#include "main_window/edit_p.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

namespace radixo {

namespace {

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
}

void TEdit::SetUnshaped()
{
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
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

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (TypedWithAlt(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    PrepareMenu(menu);
    menu->popup(event->globalPos());
}

void TEdit::PrepareMenu(QMenu * /*menu*/)
{
}

} // namespace radixo
