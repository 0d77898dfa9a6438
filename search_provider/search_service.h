// The search face on the session bus: one service, started by D-Bus
// activation when a search needs it, that answers GNOME Shell as a search
// provider (org.gnome.Shell.SearchProvider2) and KRunner as a D-Bus runner
// (org.kde.krunner1), both from Find() (search_terms.h), and opens the
// window on a result that the user chooses. It needs no display. Once no
// call has come for a while it gives its name up and ends; the next search
// starts it again.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace radixo::search {

inline constexpr char kBusName[] = "org.radixo.Radixo.SearchProvider";
inline constexpr char kGnomePath[] = "/org/radixo/Radixo/SearchProvider";
inline constexpr char kKRunnerPath[] = "/org/radixo/Radixo/KRunner";

class SearchService : public QObject {
    Q_OBJECT
public:
    // window: the radixo program that a chosen result opens.
    SearchService(QDBusConnection bus, QString window, std::chrono::milliseconds idle);

    // Takes the bus name with both objects on it. False where the bus is not
    // there or the name has another owner; the reason is on standard error.
    bool Start();

    // Every call of either shell: the program ends only after `idle` without one.
    void Called();

    // Opens the window on the value that the id stands for; an id that no
    // search gave opens nothing. timestamp: the shell's time of the user's
    // choice (0: none), which lets the window come to the front.
    void OpenWindow(const QString &id, unsigned timestamp);
    void OpenWindowOnTerms(const QStringList &terms, unsigned timestamp);

private:
    void Launch(const QStringList &arguments, unsigned timestamp);
    void Stop();

    QDBusConnection bus_;
    QString window_;
    QTimer idle_;
};

// GNOME Shell splits what the user typed at blanks into terms; they are read
// together again, one blank between two.
QString TermOf(const QStringList &terms);

} // namespace radixo::search
