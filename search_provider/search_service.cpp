/*
 * Answers desktop searches over D-Bus for GNOME Shell and KRunner, and opens the window on a
 * chosen result. Start exports one object for each of the two and then claims the bus name. Both
 * objects turn a query into text, hand it to Find and put the lines found into their own
 * protocol's shape. They keep no results between calls: an id alone leads back to its result and
 * to the window's arguments. Each slot, directly or through another, reports to Called, which
 * restarts the idle timer whose timeout ends the program through Stop.
 */
#include "search_provider/search_service.h"

#include "search_provider/search_terms.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QVariantMap>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace radixo::search {

namespace {

constexpr char kIcon[] = "org.radixo.Radixo";

QString FromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

void Complain(const QString &what)
{
    std::fprintf(stderr, "radixo-search-provider: %s\n", qUtf8Printable(what));
}

} // namespace

// KRunner's action, a(sss): id, text, icon name.
struct RunnerAction {
    QString id, text, icon;
};

// KRunner's match, (sssida{sv}): id, text, icon name, the kind of match,
// relevance and the further properties.
struct RunnerMatch {
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// The order and types streamed here are the D-Bus signature: three strings in a structure give
// (sss). A field added or moved changes what KRunner receives, and the reading operator has to
// follow the same order.
QDBusArgument &operator<<(QDBusArgument &out, const RunnerAction &action)
{
    out.beginStructure();
    out << action.id << action.text << action.icon;
    out.endStructure();
    return out;
}

// Registering the type with qDBusRegisterMetaType takes both directions, so this operator is
// needed although the slots here only return actions.
const QDBusArgument &operator>>(const QDBusArgument &in, RunnerAction &action)
{
    in.beginStructure();
    in >> action.id >> action.text >> action.icon;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const RunnerMatch &match)
{
    out.beginStructure();
    // QString, int, double and QVariantMap travel as s, i, d and a{sv}, so a change of a field's
    // type alone already breaks the signature.
    out << match.id << match.text << match.icon << match.type << match.relevance << match.properties;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, RunnerMatch &match)
{
    in.beginStructure();
    in >> match.id >> match.text >> match.icon >> match.type >> match.relevance >> match.properties;
    in.endStructure();
    return in;
}

} // namespace radixo::search

// The macro specializes a Qt template and has to stand at global scope, which is why the namespace
// closes before it and opens again after it.
Q_DECLARE_METATYPE(radixo::search::RunnerAction)
Q_DECLARE_METATYPE(radixo::search::RunnerMatch)

namespace radixo::search {

namespace {

// GNOME Shell's search provider, version 2 of its interface.
class GnomeSearch : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    // The service is the QObject parent and deletes this object with itself, so the service_
    // pointer stays valid for the object's life.
    explicit GnomeSearch(SearchService *service) : QObject(service), service_(service) {}

public slots:
    QStringList GetInitialResultSet(const QStringList &terms)
    {
        service_->Called();
        QStringList ids;
        for (const Found &found : Find(TermOf(terms).toStdString()))
            ids.append(FromUtf8(found.id));
        return ids;
    }

    // Every term is read afresh: one more character can change its kind
    // ("0" and "0x") as well as its value.
    QStringList GetSubsearchResultSet(const QStringList & /*previous*/, const QStringList &terms)
    {
        // The call also restarts the idle timer, by way of GetInitialResultSet.
        return GetInitialResultSet(terms);
    }

    QList<QVariantMap> GetResultMetas(const QStringList &ids)
    {
        service_->Called();
        QList<QVariantMap> metas;
        for (const QString &id : ids) {
            // The result is worked out again from its id. An id that yields none is skipped, so
            // the answer can be shorter than ids; each map carries its own id to be matched by.
            const std::optional<Found> found = FoundById(id.toStdString());
            if (!found)
                continue;
            metas.append(QVariantMap{
                {QStringLiteral("id"), id},
                {QStringLiteral("name"), FromUtf8(found->name)},
                {QStringLiteral("description"), FromUtf8(found->description)},
                {QStringLiteral("gicon"), QString::fromLatin1(kIcon)},
            });
        }
        return metas;
    }

    void ActivateResult(const QString &id, const QStringList & /*terms*/, uint timestamp)
    {
        service_->Called();
        service_->OpenWindow(id, timestamp);
    }

    // The user chose Radixo itself beside its results.
    void LaunchSearch(const QStringList &terms, uint timestamp)
    {
        service_->Called();
        service_->OpenWindowOnTerms(terms, timestamp);
    }

private:
    SearchService *service_;
};

// KRunner's D-Bus runner.
class KRunnerMatches : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerMatches(SearchService *service) : QObject(service), service_(service) {}

public slots:
    // No actions beside running a match.
    QList<RunnerAction> Actions()
    {
        service_->Called();
        return {};
    }

    QList<RunnerMatch> Match(const QString &query)
    {
        service_->Called();
        QList<RunnerMatch> matches;
        // KRunner sends the query as one string, so only the blanks around it are taken off; GNOME
        // Shell's separate words go through TermOf instead.
        const std::vector<Found> lines = Find(query.trimmed().toStdString());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            RunnerMatch match;
            match.id = FromUtf8(lines[i].id);
            match.text = FromUtf8(lines[i].name);
            match.icon = QString::fromLatin1(kIcon);
            // An exact match (KRunner 5) of the highest category relevance
            // (KRunner 6); the relevance keeps the window's order.
            match.type = 100;
            // The first line gets 1.0, the second 0.99, the third 0.98, so sorting by relevance
            // leaves the order of Find as it is.
            match.relevance = 1.0 - 0.01 * static_cast<double>(i);
            match.properties.insert(QStringLiteral("subtext"), FromUtf8(lines[i].description));
            matches.append(match);
        }
        return matches;
    }

    void Run(const QString &matchId, const QString & /*actionId*/)
    {
        service_->Called();
        // This call brings no time of the user's choice; 0 makes Launch leave the startup id out.
        service_->OpenWindow(matchId, 0);
    }

    // KRunner's session ends; nothing is held for it.
    void Teardown() { service_->Called(); }

private:
    SearchService *service_;
};

} // namespace

QString TermOf(const QStringList &terms)
{
    // GNOME Shell splits the input at blanks; joining puts it together again: "12" and "ff" become
    // "12 ff", and an empty list becomes an empty text.
    return terms.join(u' ');
}

SearchService::SearchService(QDBusConnection bus, QString window, std::chrono::milliseconds idle)
    : bus_(std::move(bus)), window_(std::move(window))
{
    // One timeout is enough, as Stop ends the program; each call to Called starts the wait anew.
    idle_.setSingleShot(true);
    idle_.setInterval(idle);
    connect(&idle_, &QTimer::timeout, this, &SearchService::Stop);
}

bool SearchService::Start()
{
    // Qt can only send types it knows, so the registrations come before the objects that use them
    // in their slots are exported.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    if (!bus_.isConnected()) {
        Complain(QStringLiteral("no session bus: %1").arg(bus_.lastError().message()));
        return false;
    }
    const auto exported = QDBusConnection::ExportAllSlots;
    // The objects go on the bus before the name is claimed, so that a caller who finds the name
    // finds them too. Both belong to this service from their creation, whether or not their
    // registration succeeds.
    if (!bus_.registerObject(QString::fromLatin1(kGnomePath), new GnomeSearch(this), exported) ||
        !bus_.registerObject(QString::fromLatin1(kKRunnerPath), new KRunnerMatches(this), exported)) {
        Complain(QStringLiteral("cannot put the search objects on the bus"));
        return false;
    }
    if (!bus_.registerService(QString::fromLatin1(kBusName))) {
        Complain(QStringLiteral("cannot own %1: %2").arg(QString::fromLatin1(kBusName), bus_.lastError().message()));
        return false;
    }
    // Starts the first wait, so that a program started without any call following ends as well.
    Called();
    return true;
}

void SearchService::Called()
{
    // Starting a running QTimer begins its interval again: with 10 seconds, a call at second 9
    // moves the end to second 19.
    idle_.start();
}

void SearchService::OpenWindow(const QString &id, unsigned timestamp)
{
    const std::string key = id.toStdString();
    const std::optional<Term> term = TermOfId(key);
    // The id comes from the caller, so it must both parse as a term and still lead to a result;
    // otherwise no window opens.
    if (!term || !FoundById(key))
        return;
    QStringList arguments;
    for (const std::string &argument : WindowArguments(*term))
        arguments.append(FromUtf8(argument));
    Launch(arguments, timestamp);
}

void SearchService::OpenWindowOnTerms(const QStringList &terms, unsigned timestamp)
{
    const std::vector<Found> lines = Find(TermOf(terms).toStdString());
    // Terms without a result still open the window, only without arguments; otherwise the first
    // line found stands for the terms.
    if (lines.empty()) {
        Launch({}, timestamp);
        return;
    }
    OpenWindow(FromUtf8(lines.front().id), timestamp);
}

void SearchService::Launch(const QStringList &arguments, unsigned timestamp)
{
    QProcess window;
    window.setProgram(window_);
    window.setArguments(arguments);
    // On X the window manager lets a window come to the front when the
    // time of the user's choice comes with it, in the startup id.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An id inherited from this program's own start belongs to another launch, and would otherwise
    // reach the window whenever timestamp is 0.
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (timestamp != 0) {
        // Process 4321 and time 987654 give "radixo-search-4321_TIME987654"; the window manager
        // reads the time after "_TIME".
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"),
                           QStringLiteral("radixo-search-%1_TIME%2").arg(QCoreApplication::applicationPid()).arg(timestamp));
    }
    window.setProcessEnvironment(environment);
    window.setStandardInputFile(QProcess::nullDevice());
    // Detached, the window lives on when the local QProcess goes out of scope and when this
    // program ends after its idle time.
    if (!window.startDetached())
        Complain(QStringLiteral("cannot start %1: %2").arg(window_, window.errorString()));
}

// The name goes first, so that a call which comes now starts a new
// program; the calls that came before it are answered still.
void SearchService::Stop()
{
    bus_.unregisterService(QString::fromLatin1(kBusName));
    // A call answered here restarts the idle timer through Called, but the quit that follows ends
    // the program all the same.
    QCoreApplication::processEvents();
    QCoreApplication::quit();
}

} // namespace radixo::search

#include "search_service.moc"
