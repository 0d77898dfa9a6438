/*
 * Turns a key typed alone into the Alt chord a mnemonic stands for and clicks the first matching
 * button, leaving unmatched keys to QPushButton.
 */
#include "main_window/button_p.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

namespace radixo {

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    // QPushButton answers Enter only when auto-default or default, and auto-default starts off
    // outside a QDialog.
    setAutoDefault(true);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord == Qt::NoModifier && !event->text().isEmpty()) {
        // S becomes Alt+S, which equals the mnemonic of "&Schließen"; a caption without one yields
        // an empty sequence and cannot match.
        const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (QAbstractButton *button : window()->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == typed) {
                button->animateClick();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
}

} // namespace radixo
