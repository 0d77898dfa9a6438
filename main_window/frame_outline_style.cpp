#include "main_window/frame_outline_style_p.h"

#include "main_window/palette_colours_p.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

// The style strokes these frames antialiased, which costs more than the
// rest of a short field's painting, and every keystroke repaints six of
// them.
void FrameOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if ((element != PE_PanelLineEdit && element != PE_FrameLineEdit) || frame == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (painter->transform().type() > QTransform::TxTranslate || option->rect.isEmpty()) {
        DrawFrame(element, frame, painter, widget);
        return;
    }
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    const QString key = u"radixo-frame-%1-%2x%3-%4-%5-%6-%7-%8-%9"_s.arg(element)
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(static_cast<uint>(option->state))
                            .arg(frame->lineWidth)
                            .arg(frame->midLineWidth)
                            .arg(static_cast<uint>(frame->features))
                            .arg(option->palette.cacheKey())
                            .arg(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(option->rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPixmap(&drawn);
        DrawFrame(element, &atOrigin, &onPixmap, widget);
        onPixmap.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(option->rect.topLeft(), drawn);
}

// Fusion draws a line edit's panel as its base colour with the frame round
// it, asking this style for the frame, and the frame's outline in the
// window colour darkened, which a black window cannot show. Other styles
// draw their frames from the palette's 3-D colours or the desktop's theme,
// which follow a high-contrast setting themselves.
void FrameOutlineStyle::DrawFrame(PrimitiveElement element, const QStyleOptionFrame *frame, QPainter *painter,
                                const QWidget *widget) const
{
    if (element != PE_FrameLineEdit || baseStyle()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, frame, painter, widget);
        return;
    }
    // Fusion's shape: a rounded outline on the outermost pixels, with the
    // focus a faint second line inside it, and a faint shadow under the top
    // edge.
    const QRect r = frame->rect;
    const bool focus = frame->state & State_HasFocus;
    const QColor outline = focus ? FocusOutline(frame->palette) : FrameOutline(frame->palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(outline);
    painter->drawRoundedRect(r.adjusted(0, 0, -1, -1), 2, 2);
    if (focus) {
        QColor inner = outline;
        inner.setAlpha(40);
        painter->setPen(inner);
        painter->drawRoundedRect(QRectF(r.adjusted(1, 1, -2, -2)), 1.7, 1.7);
    }
    painter->setPen(QColor(0, 0, 0, 18));
    painter->drawLine(QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 2, r.top() + 1));
    painter->restore();
}

} // namespace radixo
