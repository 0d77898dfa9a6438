#include "main_window/application_window_p.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QVariant>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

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

#ifdef Q_OS_WIN
// Whether the windows are Windows' own (not those of another platform
// plugin, as the tests' offscreen one), which winId() names.
bool NativeWindows()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

// The same for windows as Windows' messages name them, a message box's
// among them, which Qt does not manage.
bool OwnedBy(HWND window, HWND owner)
{
    for (HWND up = window == nullptr ? nullptr : GetWindow(window, GW_OWNER); up != nullptr;
         up = GetWindow(up, GW_OWNER)) {
        if (up == owner)
            return true;
    }
    return false;
}
#endif

} // namespace

ApplicationWindow::ApplicationWindow(QWidget *owned)
{
    // Without a frame and of no size, nothing of it shows on the screen; the
    // system menu and the minimise box are what the shell's Close and
    // Minimise act through.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    create();
    setTitle(QGuiApplication::applicationName());
    // The icon is the application's, which a window without one of its own
    // shows and follows: Qt gave it to the native window as it was made
    // (setting it again would convert it once more, at start).
    setGeometry(QRect(owned->screen()->geometry().center(), QSize(0, 0)));
#ifdef Q_OS_WIN
    // The system menu, which the taskbar button's menu is, without what
    // would act on the invisible window: Windows enables Move again each
    // time the menu opens (for a window that is not maximised), so it goes,
    // with Size and Maximise, which are disabled anyway.
    if (NativeWindows()) {
        const HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
        DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    }
#endif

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
}

void ApplicationWindow::ShowInTaskbar()
{
    // The owned window has the activation by now, and keeps it: Qt's way to
    // show a window without activating it, which Qt::WA_ShowWithoutActivating
    // sets for a widget's window.
    setProperty("_q_showWithoutActivating", true);
    show();
    setProperty("_q_showWithoutActivating", QVariant());
}

void ApplicationWindow::focusInEvent(QFocusEvent * /*event*/)
{
    // Minimised, or about to be: the owned windows are hidden, and stay
    // without the activation.
    if (minimising_ || Minimised())
        return;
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

bool ApplicationWindow::Minimised() const
{
#ifdef Q_OS_WIN
    // Qt learns of the state after the activation that comes with it.
    if (NativeWindows() && handle() != nullptr)
        return IsIconic(reinterpret_cast<HWND>(winId())) != FALSE;
#endif
    return (windowStates() & Qt::WindowMinimized) != 0;
}

bool ApplicationWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
#ifdef Q_OS_WIN
    if (eventType == "windows_generic_MSG") {
        const MSG *const event = static_cast<const MSG *>(message);
        const HWND own = event->hwnd;
        switch (event->message) {
        case WM_SYSCOMMAND:
            switch (event->wParam & 0xFFF0) {
            case SC_MINIMIZE:
                // Windows gives the activation to the next window when the
                // active one is minimised. The active one is one of the
                // owned windows, which Windows hides with this one without
                // moving the activation away: this one takes it first, and
                // Windows' minimising goes on from there.
                minimising_ = true;
                if (OwnedBy(GetActiveWindow(), own))
                    SetActiveWindow(own);
                break;
            case SC_MOVE:
            case SC_SIZE:
            case SC_MAXIMIZE:
                *result = 0;
                return true;
            default:
                break;
            }
            break;
        case WM_ACTIVATE:
            // Activated away from one of its own windows: the taskbar
            // button of the program in front was chosen. (From another
            // program's window, or restored, it is an activation to hand
            // on.)
            if (LOWORD(event->wParam) != WA_INACTIVE && !minimising_ && IsIconic(own) == FALSE &&
                OwnedBy(reinterpret_cast<HWND>(event->lParam), own)) {
                minimising_ = true;
                PostMessageW(own, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            }
            break;
        case WM_SIZE:
            if (event->wParam != SIZE_MINIMIZED)
                minimising_ = false;
            break;
        default:
            break;
        }
    }
#endif
    return QWindow::nativeEvent(eventType, message, result);
}

} // namespace radixo
