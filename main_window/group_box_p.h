// The window's group boxes. Private to main_window/.
#pragma once

#include <QGroupBox>

class QWidget;

namespace radixo {

// A group box drawn as the designer drew it: a thin frame whose top line runs
// through the middle of the title, the title in the window font at the
// left, so that the contents sit at their designed places whatever title
// height the style would otherwise reserve.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace radixo
