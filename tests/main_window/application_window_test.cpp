// The program's window in the taskbar and the task switcher (Windows), with
// a tool window of two edits that it owns, on the offscreen platform: what
// it shows of itself, where an activation from the shell goes, and how
// closing either of the two ends the program.
#include "main_window/application_window_p.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A tool window with two edits, as the program's window stands for.
struct ToolWindow {
    ToolWindow() : window(std::make_unique<QWidget>(nullptr, Qt::Tool))
    {
        auto *layout = new QVBoxLayout(window.get());
        first = new QLineEdit(window.get());
        second = new QLineEdit(window.get());
        layout->addWidget(first);
        layout->addWidget(second);
        window->setAttribute(Qt::WA_QuitOnClose);
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
};

// Ends a loop that would otherwise never return.
class SafetyNet {
public:
    SafetyNet()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        timer_.start(10000);
    }

private:
    QTimer timer_;
};

} // namespace

class ApplicationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheApplication();
    void activationReturnsToTheFocus_data();
    void activationReturnsToTheFocus();
    void activationGoesToADialog();
    void minimisedItHandsNothingOn();
    void closingItClosesTheProgram();
    void closingTheToolWindowClosesTheProgram();
    void aRefusedCloseKeepsBoth();

private:
    std::unique_ptr<ToolWindow> tool_;
    std::unique_ptr<radixo::ApplicationWindow> application_;
};

void ApplicationWindowTest::initTestCase()
{
    QApplication::setApplicationName(u"Radixo"_s);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture)));
}

void ApplicationWindowTest::init()
{
    tool_ = std::make_unique<ToolWindow>();
    application_ = std::make_unique<radixo::ApplicationWindow>(tool_->window.get());
    tool_->window->show();
    tool_->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tool_->window.get()));
    // Shown once the tool window is, as the program does, it leaves the
    // activation with the tool window.
    application_->ShowInTaskbar();
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowActive(tool_->window.get()));
}

void ApplicationWindowTest::cleanup()
{
    application_.reset();
    tool_.reset();
}

// Titled and with the icon of the application, shown but of no size, the
// owner of the tool window, and no part of what focus and activation visit.
void ApplicationWindowTest::showsTheApplication()
{
    QCOMPARE(application_->title(), u"Radixo"_s);
    QCOMPARE(application_->icon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(application_->isVisible());
    // (The offscreen platform makes no window smaller than 1 by 1.)
    QVERIFY(application_->geometry().width() <= 1 && application_->geometry().height() <= 1);
    QVERIFY(application_->flags() & Qt::FramelessWindowHint);
    QCOMPARE(tool_->window->windowHandle()->transientParent(), application_.get());
    QVERIFY(application_->isTopLevel());
}

void ApplicationWindowTest::activationReturnsToTheFocus_data()
{
    QTest::addColumn<bool>("second");

    QTest::newRow("focus in the first edit") << false;
    QTest::newRow("focus in the second edit") << true;
}

// Chosen from the shell while another program's window is active (here a
// window of the test's own), it hands the activation on: the tool window is
// active again, the focus where it was.
void ApplicationWindowTest::activationReturnsToTheFocus()
{
    QFETCH(bool, second);

    QLineEdit *const focused = second ? tool_->second : tool_->first;
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    application_->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(tool_->window.get()));
    QCOMPARE(QApplication::activeWindow(), tool_->window.get());
    QCOMPARE(QApplication::focusWidget(), focused);
}

// With a dialog open over the tool window, the activation goes to the
// dialog, the window that was active last.
void ApplicationWindowTest::activationGoesToADialog()
{
    QDialog dialog(tool_->window.get());
    auto *answer = new QLineEdit(&dialog);
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    answer->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    application_->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), answer);
}

// Minimised (from the taskbar), it keeps the activation off the windows it
// owns, which the system hides with it: an activation that reaches it then
// stays with it. Restored, it hands the activation on again.
void ApplicationWindowTest::minimisedItHandsNothingOn()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    application_->setWindowState(Qt::WindowMinimized);
    application_->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(application_.get()));
    // Whatever it would hand on has had its turn.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::focusWindow(), application_.get());

    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    application_->setWindowState(Qt::WindowNoState);
    application_->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(tool_->window.get()));
}

// The taskbar's Close closes the tool window, and the program's event loop
// ends, as when its last window closes.
void ApplicationWindowTest::closingItClosesTheProgram()
{
    const SafetyNet net;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, application_.get(), [this] { application_->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!tool_->window->isVisible());
    QVERIFY(!application_->isVisible());
    QCOMPARE(lastClosed.size(), 1);
}

// The tool window closed by its close box (or a button of its own): the
// application window goes with it, and the event loop ends.
void ApplicationWindowTest::closingTheToolWindowClosesTheProgram()
{
    const SafetyNet net;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, tool_->window.get(), [this] { tool_->window->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!tool_->window->isVisible());
    QVERIFY(!application_->isVisible());
    QCOMPARE(lastClosed.size(), 1);
}

// A tool window that refuses to close keeps the application window open.
void ApplicationWindowTest::aRefusedCloseKeepsBoth()
{
    class Refusing : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            event->ignore();
            return true;
        }
    } refusing;
    tool_->window->installEventFilter(&refusing);

    application_->close();
    QCoreApplication::processEvents();
    QVERIFY(tool_->window->isVisible());
    QVERIFY(application_->isVisible());
}

QTEST_MAIN(ApplicationWindowTest)
#include "application_window_test.moc"
