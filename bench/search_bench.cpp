// One search provider's answers on the session bus, as GNOME Shell asks
// for them: the first GetInitialResultSet, which starts the provider by
// D-Bus activation, then GetResultMetas for its ids, then the median of
// many further GetInitialResultSet calls to the running provider. The
// connection to the bus is made before the clock starts. Prints
//     <first answer, µs> <metas, µs> <running answer median, µs> <provider pid>
// Run by bench/search_bench.sh, on a bus of its own for every round.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: search_bench <bus name> <object path> <term>\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QStringList terms{QString::fromLocal8Bit(argv[3])};
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "search_bench: no session bus\n");
        return 1;
    }
    const auto ask = [&](const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(name, path, QStringLiteral("org.gnome.Shell.SearchProvider2"), method);
        call.setArguments(arguments);
        return bus.call(call, QDBus::Block, 25000);
    };

    QElapsedTimer clock;
    clock.start();
    const QDBusMessage first = ask(QStringLiteral("GetInitialResultSet"), {terms});
    const qint64 firstNs = clock.nsecsElapsed();
    if (first.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "search_bench: %s\n", qUtf8Printable(first.errorMessage()));
        return 1;
    }
    const QStringList ids = first.arguments().value(0).toStringList();
    clock.restart();
    const QDBusMessage metas = ask(QStringLiteral("GetResultMetas"), {ids});
    const qint64 metasNs = clock.nsecsElapsed();
    if (metas.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "search_bench: %s\n", qUtf8Printable(metas.errorMessage()));
        return 1;
    }
    std::vector<qint64> running;
    for (int i = 0; i < 101; ++i) {
        clock.restart();
        ask(QStringLiteral("GetInitialResultSet"), {terms});
        running.push_back(clock.nsecsElapsed());
    }
    std::nth_element(running.begin(), running.begin() + 50, running.end());
    const uint pid = bus.interface()->servicePid(name).value();
    std::printf("%lld %lld %lld %u\n", static_cast<long long>(firstNs / 1000), static_cast<long long>(metasNs / 1000),
                static_cast<long long>(running[50] / 1000), pid);
    return 0;
}
