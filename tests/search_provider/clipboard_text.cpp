// Prints the text on the X clipboard, as another program would paste it.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    std::fputs(qUtf8Printable(QGuiApplication::clipboard()->text()), stdout);
    return 0;
}
