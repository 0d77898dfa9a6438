// The style that keeps the sunken frames of the edits and the status line
// as pixmaps. Private to main_window/.
#pragma once

#include <QProxyStyle>

namespace radixo {

// Draws the frames of line edits (PE_PanelLineEdit, PE_FrameLineEdit) once
// per size, state, palette and pixel ratio and reuses the pixmap; every
// other element is the base style's. Takes ownership of base; without one,
// the application's style is the base.
class FrameCacheStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace radixo
