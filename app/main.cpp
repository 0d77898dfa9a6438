#include "app/display_check.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    if (!radixo::DisplayAvailable())
        return EXIT_FAILURE;
    auto opening = std::make_unique<radixo::DisplayOpening>();
    QApplication application(argc, argv);
    opening.reset();
    radixo::LoadToolkitTranslation(); // without it, Qt's own texts stay English
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/radixo.ico")));
    QApplication::setApplicationName(QStringLiteral("Radixo"));
    QApplication::setDesktopFileName(QStringLiteral("org.radixo.Radixo"));
    TForm1 Form1;
    return QApplication::exec();
}
