// The style that draws the sunken frames of the edits and the status line
// and keeps them as pixmaps. Private to main_window/.
#pragma once

#include <QProxyStyle>

class QStyleOptionFrame;

namespace radixo {

// Draws the frames of line edits (PE_PanelLineEdit, PE_FrameLineEdit) once
// per size, state, palette and pixel ratio and reuses the pixmap; every
// other element is the base style's. Over Qt's Fusion style the frame
// itself (PE_FrameLineEdit) is drawn here, in Fusion's shape, with the
// outline of FrameOutline() or, with the focus, FocusOutline(). Takes
// ownership of base; without one, the application's style is the base.
class FrameCacheStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    void DrawFrame(PrimitiveElement element, const QStyleOptionFrame *frame, QPainter *painter,
                   const QWidget *widget) const;
};

} // namespace radixo
