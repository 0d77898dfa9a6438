/*
 * Paints line-edit frames from pixmaps in the application-wide QPixmapCache: on a miss the base
 * style draws the frame once at the origin, later paints copy it into place, and everything else
 * goes straight to the base style.
 */
#include "main_window/frame_cache_p.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

// The style strokes these frames antialiased, which costs more than the
// rest of a short field's painting, and every keystroke repaints six of
// them.
void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // A scaled or rotated painter would resample the pixmap, and an empty rectangle gives a null
    // pixmap that cannot be painted on, so both bypass the cache.
    if ((element != PE_PanelLineEdit && element != PE_FrameLineEdit) || frame == nullptr ||
        painter->transform().type() > QTransform::TxTranslate || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    // Position is left out, so equal fields share one pixmap; whatever else changes the look must
    // be in the key, or a stale frame shows.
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
        // Sized in device pixels: 100x20 at ratio 1.5 becomes 150x30, still painted in logical
        // coordinates.
        drawn = QPixmap(option->rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPixmap(&drawn);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
        // The painter must let go of the pixmap before the cache takes its copy.
        onPixmap.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(option->rect.topLeft(), drawn);
}

} // namespace radixo
