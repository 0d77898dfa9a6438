// The clickable status line that screen readers hear. Private to
// main_window/.
#pragma once

#include <QLabel>

class QWidget;

namespace radixo {

// The status line: its text on one line, left-aligned right at the inner
// edge of a sunken frame like the edit fields', vertically centred, cut off
// at the right edge without an ellipsis. setText() shows the new text at the
// next paint; repaint() draws it at once. A left click (press and release
// on the panel) emits Click. Screen readers know it as a status bar named by
// its current text, and hear every new text: QLabel::setText() tells them
// once per change, as long as no accessible name is set in its place.
class TPanel : public QLabel {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace radixo
