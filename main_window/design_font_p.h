// The window font with its scale. Private to main_window/.
#pragma once

class QFont;
class QPaintDevice;

namespace radixo {

// "MS Sans Serif" at 8.25 points (11 pixels at 96 dots per inch). Where it
// is missing, a font of the same widths ("Microsoft Sans Serif", "Arial",
// "Liberation Sans", "Arimo"), else the system's sans.
QFont DesignFont();

// The factor for every designed place and size: the height of a "0" in font
// on device over the designed 13 pixels.
double DesignScale(const QFont &font, const QPaintDevice *device);

} // namespace radixo
