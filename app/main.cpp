#include "app/command_line.h"
#include "app/display_check.h"
#include "app/toolkit_translation.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The window icon from the PNGs of radixo.qrc, read by QtGui's own PNG
// reader. A reader left to detect the format loads every image-format
// plugin (and the libraries they pull in, libjpeg, QtSvg) to ask each
// whether it reads the file, even when the format is named. The pixmaps
// keep the reader's straight alpha, which is what X's window icon property
// takes: converted to premultiplied alpha for painting, each would be
// converted back, pass by pass, when the window is made.
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256}) {
        QImageReader png(QStringLiteral(":/icons/%1.png").arg(size), "png");
        png.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(png.read(), Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = radixo::AnswerCommandLine(argc, argv))
        return *answered;
    const std::optional<radixo::StartValue> value = radixo::TakeStartValue(argc, argv);
    if (!radixo::DisplayAvailable())
        return EXIT_FAILURE;
    auto opening = std::make_unique<radixo::DisplayOpening>();
    QApplication application(argc, argv);
    opening.reset();
    radixo::LoadToolkitTranslation(); // without it, Qt's own texts stay English
    QApplication::setWindowIcon(WindowIcon());
    QApplication::setApplicationName(QStringLiteral("Radixo"));
    QApplication::setDesktopFileName(QStringLiteral("org.radixo.Radixo"));
    TForm1 Form1;
    if (value)
        radixo::PasteStartValue(Form1, *value);
    return QApplication::exec();
}
