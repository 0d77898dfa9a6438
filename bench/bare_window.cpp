// The start benchmark's baseline: a bare Qt window with the widgets of the
// program's window, plain QGroupBoxes, QPushButtons, QLineEdits and a
// QLabel for the status line, at the same places, with the same texts and
// hints, in Qt's default font, style and icon. It shows itself, puts the
// caret into the first input and runs until it is killed.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Radixo"));
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
    window.setFixedSize(437, 200);

    auto *input = new QGroupBox(QStringLiteral("Input"), &window);
    input->setGeometry(12, 4, 233, 145);
    auto *result = new QGroupBox(QStringLiteral("Result"), &window);
    result->setGeometry(244, 4, 185, 145);
    result->setToolTip(QStringLiteral("Doppelclick kopiert das Ergebnis in die Zwischenablage"));

    const std::array<const char *, 5> modes = {"Decimal", "Binary", "Octal", "Hex", "ASCII"};
    const std::array<const char *, 5> inputHints = {"Input decimal", "Input binary", "Input octal",
                                                   "Input hexadecimal", "Input short text or character"};
    const std::array<const char *, 5> resultHints = {
        "Result decimal, doubleclick copies it to clipboard", "Result binary, doubleclick copies it to clipboard",
        "Result octal, doubleclick copies it to clipboard", "Result hexadecimal, doubleclick copies it to clipboard",
        "Result in ASCII (max. 255 char), doubleclick copies it to clipboard"};
    QLineEdit *first = nullptr;
    for (std::size_t row = 0; row < modes.size(); ++row) {
        const int top = 16 + 24 * static_cast<int>(row);
        auto *mode = new QPushButton(QString::fromLatin1(modes[row]), input);
        mode->setGeometry(8, top, 49, 19);
        auto *edit = new QLineEdit(input);
        edit->setGeometry(56, top, 169, 21);
        edit->setToolTip(QString::fromLatin1(inputHints[row]));
        if (first == nullptr)
            first = edit;
        auto *shown = new QLineEdit(result);
        shown->setGeometry(8, top, 169, 21);
        shown->setReadOnly(true);
        shown->setToolTip(QString::fromLatin1(resultHints[row]));
    }

    auto *close = new QPushButton(QStringLiteral("&Schlie\u00DFen"), &window);
    close->setGeometry(340, 160, 89, 28);
    close->setToolTip(QStringLiteral("Close application"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    auto *status = new QLabel(QStringLiteral(" Please enter values in input fields."), &window);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setGeometry(12, 160, 321, 28);
    status->setToolTip(QStringLiteral("Click for about box"));

    window.show();
    window.setWindowTitle(QStringLiteral("Radixo  V1.4 from 25.05.1999"));
    first->setFocus();
    return QApplication::exec();
}
