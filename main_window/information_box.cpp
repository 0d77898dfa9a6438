/*
 * Shows a modal message box whose size is computed here rather than left to Qt. ShowInformation
 * fills in the text, icon and button, then exec() shows the box. That triggers showEvent, which
 * refits the finished layout to the message and centres the result. While the box is open, key
 * presses pass through keyPressEvent, which takes the copy shortcut for itself.
 */
#include "main_window/information_box_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

class InformationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(AsText());
            return;
        }
        // Other keys must still reach the base class, or Escape would no longer close the box.
        QMessageBox::keyPressEvent(event);
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // Lays the box out: its size is known after.
        const QScreen *where = screen();
        if (where == nullptr)
            return;
        FitMessage(where->geometry().width() / 2);
        // Comes after FitMessage because size() must already be the fitted one.
        setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), where->availableGeometry()));
    }

private:
    // Qt's message box wraps its text once it is wider than 500 pixels; here
    // a line wraps only where it would pass widest.
    void FitMessage(int widest)
    {
        auto *label = findChild<QLabel *>(u"qt_msgbox_label"_s);
        if (label == nullptr || layout() == nullptr)
            return;
        // With wrapping off, the size hint is the width of the longest line. For a limit of 960, a
        // hint of 300 fixes the label at 300, while 1200 wraps it at 960.
        label->setWordWrap(false);
        const int natural = label->sizeHint().width();
        if (natural > widest) {
            label->setWordWrap(true);
            label->setFixedWidth(widest);
        } else {
            label->setFixedWidth(natural);
        }
        // Drops the cached sizes, so that the totals below reflect the label's new width.
        layout()->invalidate();
        layout()->activate();
        const int width = layout()->totalMinimumSize().width();
        // A wrapped label's height depends on its width, so the width is settled first.
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
    }

    QString AsText() const
    {
        const QString rule = u"---------------------------\n"_s;
        QString buttonTexts;
        for (const QAbstractButton *button : buttons())
            buttonTexts += QString(button->text()).remove(u'&') + u"   "_s;
        return rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule + buttonTexts + u'\n' + rule;
    }
};

} // namespace

void ShowInformation(QWidget *parent, const QString &message)
{
    InformationBox box(parent);
    box.setWindowTitle(u"Informationen"_s);
    box.setIcon(QMessageBox::Information);
    // Keeps a message that resembles markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Centred below the message, as Windows places it, whatever the style's
    // habit.
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setCenterButtons(true);
    box.exec();
}

} // namespace radixo
