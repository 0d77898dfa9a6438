// The information box. Private to main_window/.
#pragma once

#include <QString>

class QWidget;

namespace radixo {

// The toolkit's information box: caption "Informationen", the information
// icon, message as plain text (each line feed starts a line, and a line
// wraps at word boundaries only where it would be wider than half the
// screen), one "OK" that is both default (Enter) and cancel (Esc, close
// box); centred on the screen, modal, the parent taking no input meanwhile. Ctrl+C copies caption,
// message and button as plain text on every platform, in the format that
// Windows message boxes use. Returns when the box is closed.
void ShowInformation(QWidget *parent, const QString &message);

} // namespace radixo
