// The close button with its door. Private to main_window/.
#pragma once

#include "main_window/button_p.h"

class QWidget;

namespace radixo {

// The close button: the door glyph and "&Schließen". Closing is its
// window's business; see TForm1.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(QWidget *parent, int glyphSize);
};

} // namespace radixo
