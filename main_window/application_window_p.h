// The program's own window in the taskbar and the task switcher, for a main
// window that the shell leaves out there. Private to main_window/.
#pragma once

#include <QPointer>
#include <QWindow>

class QWidget;

namespace radixo {

// A window of no size, titled with the application's name and carrying the
// application's icon, that owns a tool window: Windows gives a button in
// the taskbar and an entry in Alt+Tab to this window (visible, owned by
// none, no tool window) and none to the window it owns.
// - Activated from there, it hands the activation on to the window it owns
//   that was active last (the owned window, or a dialog open over it),
//   which gets back the focus where it had it.
// - Chosen there while one of its windows is active (the taskbar button
//   of the program in front), it minimises, as any program does.
// - Closed from there (the taskbar's Close), it closes the owned window;
//   once the owned window is closed, however that came, it closes itself.
//   It is the program's one primary window (Qt counts an owned window as
//   a secondary one), so the application's event loop ends with it, as
//   when the last window closes. While a modal dialog is open (the about
//   box), Qt holds the owned window's close back: Close then does nothing
//   until the dialog is closed.
// - Minimised from there, the owned window goes with it, and so do the
//   activation and the keyboard focus, to the next program's window (a
//   hidden window takes no input); restored, the window that was active
//   gets them back, the focus where it was.
// - Its menu there offers no Move, Size or Maximise, and the commands do
//   nothing: there is nothing of it on the screen to move.
// Create it before the owned window is first shown, so that the owned
// window is owned from its first showing on; show it with ShowInTaskbar()
// once the owned window is on the screen, which then does not wait for it.
class ApplicationWindow : public QWindow {
public:
    explicit ApplicationWindow(QWidget *owned);

    // Shows it, and with it the program's button in the taskbar, without
    // taking the activation from the owned window.
    void ShowInTaskbar();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool Minimised() const;

    QPointer<QWindow> owned_; // the owned window's QWindow
    QPointer<QWindow> lastActive_; // of the windows it owns, the one active last
    bool minimising_ = false; // asked to minimise, and not yet restored
};

} // namespace radixo
