/*
 * Counts the name-change signals that arrive on the accessibility bus for one object. The
 * constructor asks the session bus for the accessibility bus's address, connects there, registers
 * with the registry and then subscribes to the signal. Follow turns an object into its path on the
 * bus, and the slot compares each signal with that path. Signals come in through Qt's event loop,
 * so the count moves while events are processed, not inside Follow.
 */
#include "tests/main_window/screen_reader_bus.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

// The destructor closes the connection by this name, so it has to be the name the connection was
// opened with.
const QString kConnectionName = QStringLiteral("radixo-screen-reader");

QDBusConnection ConnectToAccessibilityBus(QString *error)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid()) {
        *error = QStringLiteral("no accessibility bus on the session bus: ") + address.error().message();
        // A connection made from an empty name is not connected; the caller still gets an object
        // it can hold.
        return QDBusConnection(QString());
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), kConnectionName);
    if (!bus.isConnected())
        *error = QStringLiteral("cannot connect to the accessibility bus: ") + bus.lastError().message();
    return bus;
}

} // namespace

ScreenReaderBus::ScreenReaderBus() : bus_(ConnectToAccessibilityBus(&error_))
{
    if (!error_.isEmpty())
        return;
    // As a screen reader does: every object event, the name changes among
    // them.
    QDBusMessage listen = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    listen << QStringLiteral("object:");
    const QDBusMessage answer = bus_.call(listen);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        error_ = QStringLiteral("the registry does not take the listener: ") + answer.errorMessage();
        return;
    }
    // The empty service and path match every sender and object, so PropertyChange has to narrow
    // the signals down to the followed path.
    if (!bus_.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                      QStringLiteral("PropertyChange"), this, SLOT(PropertyChange(QDBusMessage))))
        error_ = QStringLiteral("cannot listen to the name changes: ") + bus_.lastError().message();
}

ScreenReaderBus::~ScreenReaderBus()
{
    QDBusConnection::disconnectFromBus(kConnectionName);
}

void ScreenReaderBus::Follow(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    // An object without an accessible interface gets an empty path, which no signal carries, so
    // its count stays 0.
    path_ = accessible == nullptr
                ? QString()
                : QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible));
    told_ = 0;
}

// PropertyChange(detail, detail1, detail2, any_data, ...): for a name,
// detail is "accessible-name"; a screen reader then reads the name itself.
void ScreenReaderBus::PropertyChange(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (message.path() == path_ && !arguments.isEmpty() &&
        arguments.at(0).toString() == QLatin1String("accessible-name"))
        ++told_;
}
