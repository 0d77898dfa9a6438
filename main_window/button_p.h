// The window's push buttons, which answer their mnemonic letter alone.
// Private to main_window/.
#pragma once

#include <QPushButton>

class QWidget;

namespace radixo {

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

} // namespace radixo
