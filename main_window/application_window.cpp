#include "main_window/application_window_p.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace radixo {

namespace {

// Whether window is owner's own, or owned by one of owner's own.
bool OwnedBy(const QWindow *window, const QWindow *owner)
{
    for (const QWindow *up = window->transientParent(); up != nullptr; up = up->transientParent()) {
        if (up == owner)
            return true;
    }
    return false;
}

} // namespace

ApplicationWindow::ApplicationWindow(QWidget *owned)
{
    // Without a frame and of no size, nothing of it shows on the screen; the
    // system menu and the minimise box are what the shell's Close and
    // Minimise act through.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    create();
    setTitle(QGuiApplication::applicationName());
    setIcon(QGuiApplication::windowIcon());
    setGeometry(QRect(owned->screen()->geometry().center(), QSize(0, 0)));

    // The owned window's native window, made now, is owned by this one from
    // its first showing on.
    owned->winId();
    owned_ = owned->windowHandle();
    owned_->setTransientParent(this);
    // Queued: the owned window is in the middle of being hidden.
    connect(
        owned_, &QWindow::visibleChanged, this,
        [this] {
            if (owned_ == nullptr || !owned_->isVisible())
                close();
        },
        Qt::QueuedConnection);

    // The windows it owns, the owned window and the dialogs over it; menus
    // and tooltips come and go without being where the focus returns.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window != nullptr && OwnedBy(window, this) && window->type() != Qt::Popup &&
            window->type() != Qt::ToolTip)
            lastActive_ = window;
    });

    show();
}

void ApplicationWindow::focusInEvent(QFocusEvent * /*event*/)
{
    QWindow *target = lastActive_;
    if (target == nullptr || !target->isVisible())
        target = owned_;
    if (target != nullptr && target->isVisible())
        target->requestActivate();
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    QWindow *const owned = owned_;
    if (owned != nullptr && owned->isVisible()) {
        event->ignore();
        owned->close();
    }
}

} // namespace radixo
