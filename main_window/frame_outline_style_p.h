// The style that draws the sunken frames of the edits and the status line
// with outlines that stand out against the window, and keeps each frame as
// a pixmap. Private to main_window/.
#pragma once

#include <QProxyStyle>

class QStyleOptionFrame;

namespace radixo {

// Over Qt's Fusion style draws the frame of a line edit (PE_FrameLineEdit)
// itself, in Fusion's shape, with the outline of FrameOutline() or, with
// the focus, FocusOutline(): Fusion's own outline, moved just so far that
// it stands out against the window. Draws line-edit frames and panels
// (PE_PanelLineEdit, PE_FrameLineEdit) once per size, state, palette and
// pixel ratio and reuses the pixmap; every other element is the base
// style's. Takes ownership of base; without one, the application's style
// is the base.
class FrameOutlineStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    void DrawFrame(PrimitiveElement element, const QStyleOptionFrame *frame, QPainter *painter,
                   const QWidget *widget) const;
};

} // namespace radixo
