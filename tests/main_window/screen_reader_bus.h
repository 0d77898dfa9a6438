// A screen reader's ear on the accessibility bus (AT-SPI) of a desktop
// session: it asks the bus's registry for the object events, as a screen
// reader does, so that Qt's bridge sends them, and counts the name-change
// signals that the bridge sends for one accessible object. (The signal
// says that the name changed; a screen reader then reads the name.)
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusMessage;

class ScreenReaderBus : public QObject {
    Q_OBJECT
public:
    // Connects to the accessibility bus that the session bus names; Error()
    // says why where it cannot.
    ScreenReaderBus();
    ~ScreenReaderBus() override;

    QString Error() const { return error_; }

    // From now on, the name changes of object are counted, from 0.
    void Follow(QObject *object);

    int Told() const { return told_; }
    void Forget() { told_ = 0; }

private slots:
    void PropertyChange(const QDBusMessage &message);

private:
    QDBusConnection bus_;
    QString error_;
    QString path_; // where Qt's bridge shows the object followed
    int told_ = 0;
};
