// The window font with its scale. Private to main_window/.
#pragma once

#include <QList>
#include <QString>

class QFont;
class QPaintDevice;
class QStyle;

namespace radixo {

// "MS Sans Serif" at 8.25 points (11 pixels at 96 dots per inch). Where it
// is missing or only a bitmap font (as on Windows), a scalable font of the
// same widths ("Microsoft Sans Serif", "Arial", "Liberation Sans",
// "Arimo"), else the system's sans.
QFont DesignFont();

// A caption and the room the design gives it: text (with the "&" of its
// mnemonic) within a control of the designed width, beside it scaledBeside
// designed pixels that grow with the window (a glyph, a title's margins)
// and fixedBeside pixels that do not; a push button's caption also within
// the contents that the style leaves inside the button's frame, 2 designed
// pixels clear of them on either side.
struct CaptionRoom {
    QString text;
    int width = 0;
    int scaledBeside = 0;
    int fixedBeside = 0;
    bool inButton = true;
};

// The factor for every designed place and size: the height of a "0" in font
// on device over the designed 13 pixels. A font that stands in for the
// designed one may have wider letters for its height; then the factor is
// the least larger one at which every caption fits its room, as style lays
// out a push button.
double DesignScale(const QFont &font, const QPaintDevice *device, const QStyle *style,
                   const QList<CaptionRoom> &captions);

} // namespace radixo
