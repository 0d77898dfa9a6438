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

    // "&Schließen"
    static QString Caption();

    // Qt's push buttons set a glyph this many pixels from their caption.
    static constexpr int kGlyphSpacing = 4;
};

} // namespace radixo
