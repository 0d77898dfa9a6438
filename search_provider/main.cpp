// radixo-search-provider: Radixo's answers in the desktop's search field,
// started by D-Bus activation (search_service.h).
#include "search_provider/search_service.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // radixo stands where it is installed beside this program, wherever
    // the whole tree was installed to.
    const QString window =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" RADIXO_WINDOW_FROM_HERE));
    radixo::search::SearchService service(QDBusConnection::sessionBus(), window, std::chrono::seconds(10));
    if (!service.Start())
        return EXIT_FAILURE;
    return QCoreApplication::exec();
}
