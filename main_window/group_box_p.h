// The window's group boxes. Private to main_window/.
#pragma once

#include <QGroupBox>

class QWidget;

namespace radixo {

class PaletteFollower;

// A group box drawn as the designer drew it: a thin frame whose top line runs
// through the middle of the title, the title in the window font at the
// left, so that the contents sit at their designed places whatever title
// height the style would otherwise reserve.
// scale is the window's factor for designed places and sizes.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(QWidget *parent, double scale);

    // The title's place as designed: its text this far from the box's left
    // edge, on a background this much wider on either side, which cuts the
    // frame's top line.
    static constexpr int kTitleLeft = 8;
    static constexpr int kTitlePadding = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double scale_;
    // The frame's colour, worked out once per palette.
    PaletteFollower *outline_;
};

} // namespace radixo
