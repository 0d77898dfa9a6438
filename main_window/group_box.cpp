/*
 * Paints a group box in three layers whose order matters: the rounded frame, a patch of window
 * colour that cuts its top line, then the title on that patch.
 */
#include "main_window/group_box_p.h"

#include "main_window/palette_colours_p.h"
#include "main_window/palette_follower_p.h"

#include <QFontMetrics>
#include <QPalette>
#include <QPainter>
#include <QStyle>

namespace radixo {

TGroupBox::TGroupBox(QWidget *parent, double scale)
    : QGroupBox(parent), scale_(scale),
      outline_(PaletteFollower::Follow(this, PaletteFollower::From::Own, FrameOutline))
{
}

void TGroupBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // A title 13 pixels high puts the frame's top at 6.
    const int frameTop = metrics.height() / 2;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline_->Colour(palette().currentColorGroup()));
    painter.setBrush(Qt::NoBrush);
    // The half pixel centres the one-pixel line on whole pixels, which keeps it sharp; the -1
    // keeps the right and bottom lines inside the widget.
    painter.drawRoundedRect(QRectF(rect().adjusted(0, frameTop, -1, -1)).translated(0.5, 0.5), 2, 2);

    const int padding = qRound(kTitlePadding * scale_);
    // At scale 1 the patch starts at 8 - 2 = 6 and is 4 pixels wider than the measured title.
    const QRect titleArea(qRound(kTitleLeft * scale_) - padding, 0,
                          metrics.horizontalAdvance(title()) + 2 * padding, metrics.height());
    painter.fillRect(titleArea, palette().window());
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace radixo
