#include "main_window/close_button_p.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

// The door of the close button, drawn on a 16 x 16 grid at whatever size and
// pixel density it is asked for: a dark doorway in its frame, the door leaf
// swung inwards on its right-hand hinge, a brass knob.
class DoorGlyph : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);

        const QColor frame(0x80, 0x50, 0x20);
        const QColor doorway(0x20, 0x20, 0x28);
        const QColor leaf(0x00, 0x80, 0x80);
        const QColor leafEdge(0x00, 0x50, 0x50);
        const QColor knob(0xf0, 0xc8, 0x20);

        painter->setPen(Qt::NoPen);
        painter->setBrush(frame);
        painter->drawRect(QRectF(2.5, 0.5, 11, 15));
        painter->setBrush(doorway);
        painter->drawRect(QRectF(4, 2, 8, 13.5));

        const QPolygonF door{QPointF(12, 2), QPointF(12, 15.5), QPointF(8, 13.5), QPointF(8, 3.8)};
        painter->setPen(QPen(leafEdge, 0.8));
        painter->setBrush(leaf);
        painter->drawPolygon(door);

        painter->setPen(Qt::NoPen);
        painter->setBrush(knob);
        painter->drawEllipse(QPointF(9.2, 8.8), 0.9, 0.9);

        painter->setPen(QPen(frame.darker(140), 1));
        painter->drawLine(QPointF(0.5, 15.5), QPointF(15.5, 15.5));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap glyph(size);
        glyph.fill(Qt::transparent);
        QPainter painter(&glyph);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return glyph;
    }

    QIconEngine *clone() const override { return new DoorGlyph; }
};

} // namespace

TBitBtn::TBitBtn(QWidget *parent, int glyphSize) : TButton(parent)
{
    setIcon(QIcon(new DoorGlyph));
    setIconSize(QSize(glyphSize, glyphSize));
    setText(Caption());
}

QString TBitBtn::Caption()
{
    return u"&Schlie\u00DFen"_s;
}

} // namespace radixo
