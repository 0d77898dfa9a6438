#include "main_window/group_box_p.h"

#include "main_window/design_font_p.h"
#include "main_window/result_colour_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace radixo {

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent)
{
}

void TGroupBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const double scale = DesignScale(font(), this);
    const int frameTop = metrics.height() / 2;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(FrameOutline(palette()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect().adjusted(0, frameTop, -1, -1)).translated(0.5, 0.5), 2, 2);

    const int padding = qRound(2 * scale);
    const QRect titleArea(qRound(8 * scale) - padding, 0,
                          metrics.horizontalAdvance(title()) + 2 * padding, metrics.height());
    painter.fillRect(titleArea, palette().window());
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace radixo
