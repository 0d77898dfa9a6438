/*
 * Draws a one-line text panel and announces its changes to screen readers, skipping either where
 * nothing is new. It compares three texts: the one set, the one last painted in full and the one
 * last announced. Setting a text leads to Settle(), at once or when the outermost OneChange ends.
 * Event handlers mark the look stale, and a paint of the whole panel clears the mark.
 */
#include "main_window/status_line_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace radixo {

namespace {

class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const TPanel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *StatusLineFactory(const QString &className, QObject *object)
{
    // Qt offers the factory objects of other classes too; nullptr leaves those to its other
    // factories.
    if (className == QLatin1String(TPanel::staticMetaObject.className()) && object->isWidgetType())
        return new StatusLineAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void TPanel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    if (held_ == 0)
        Settle();
}

void TPanel::DrawChanged()
{
    // repaint() runs paintEvent() before it returns, which brings drawnText_ up to date, so a
    // later Settle() schedules no second paint.
    if (stale_ || text_ != drawnText_)
        repaint();
}

void TPanel::Settle()
{
    if (stale_ || text_ != drawnText_)
        update();
    // A text that goes from A to B and back to A within a OneChange ends here unannounced.
    if (text_ == announced_)
        return;
    announced_ = text_;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

TPanel::OneChange::OneChange(TPanel *panel) : panel_(panel)
{
    ++panel_->held_;
}

TPanel::OneChange::~OneChange()
{
    // A handler run inside another takes held_ from 1 to 2; its end leaves 1, so only the outer
    // one settles. The panel must outlive them both.
    if (--panel_->held_ == 0)
        panel_->Settle();
}

// Palette, font, style, state: any of them may change the look.
void TPanel::changeEvent(QEvent *event)
{
    stale_ = true;
    QWidget::changeEvent(event);
}

// The window's activation reaches its children as WindowActivate and
// WindowDeactivate, not as a change event; it changes the look where the
// palette gives an active window other colours than an inactive one. Qt
// then asks for a paint at the next turn of the event loop, too late for
// DrawChanged().
bool TPanel::event(QEvent *event)
{
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
        !palette().isEqual(QPalette::Active, QPalette::Inactive))
        stale_ = true;
    return QWidget::event(event);
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    stale_ = true;
    QWidget::resizeEvent(event);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    // Only a paint of the whole panel proves what the screen shows. If A was drawn and a partial
    // paint shows B, going back to A makes the texts equal while a piece of B remains; stale_
    // forces the redraw.
    if ((QRegion(rect()) - event->region()).isEmpty()) {
        drawnText_ = text_;
        stale_ = false;
    } else if (text_ != drawnText_) {
        stale_ = true;
    }

    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);

    const QRect inside = rect().adjusted(frame.lineWidth, frame.lineWidth, -frame.lineWidth, -frame.lineWidth);
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QWidget::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the test
    // against rect().
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

} // namespace radixo
