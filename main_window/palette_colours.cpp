#include "main_window/palette_colours_p.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace radixo {

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: 1 for equal colours, 21 for black on white. The contrast is
// taken between two luminances, so that a colour compared again and again
// has its luminance worked out once.
double Luminance(const QColor &colour)
{
    // QColor's channels are floats; the curve is worked out in double.
    const auto linear = [](float channel) {
        const auto c = static_cast<double>(channel);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double Contrast(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kResultsApart = 1.35;
constexpr double kReadable = 4.5;
constexpr double kBoundaryStandsOut = 3.0;

// from moved percent hundredths of the way towards to, in the 8 bits a
// channel keeps on the screen: what is measured is what shows.
QColor Towards(const QColor &from, const QColor &to, int percent)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [percent](int x, int y) { return qRound(x + (y - x) * percent / 100.0); };
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// colour moved towards the palette's window text in steps of a hundredth,
// just so far that it stands out against the window; at the furthest the
// text colour.
QColor StandingOut(const QColor &colour, const QPalette &palette)
{
    const double window = Luminance(palette.color(QPalette::Window));
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 0; step < 100; ++step) {
        const QColor mixed = Towards(colour, text, step);
        if (Contrast(Luminance(mixed), window) >= kBoundaryStandsOut)
            return mixed;
    }
    return text.toRgb();
}

} // namespace

QColor ResultBackground(const QColor &base, const QColor &text)
{
    const double baseLuminance = Luminance(base);
    const double textLuminance = Luminance(text);
    QColor chosen = base.toRgb();
    for (int step = 1; step <= 50; ++step) {
        const QColor mixed = Towards(base, text, step);
        const double luminance = Luminance(mixed);
        if (Contrast(textLuminance, luminance) < kReadable && step > 1)
            break;
        chosen = mixed;
        if (Contrast(luminance, baseLuminance) >= kResultsApart)
            break;
    }
    return chosen;
}

QColor FrameOutline(const QPalette &palette)
{
    return StandingOut(palette.color(QPalette::Window).darker(140), palette);
}

QColor FocusOutline(const QPalette &palette)
{
    // Fusion's colour for the focus: the highlight darkened, no lighter
    // than a middle lightness.
    QColor highlight = palette.color(QPalette::Highlight).darker(125);
    if (highlight.value() > 160)
        highlight.setHsl(highlight.hue(), highlight.saturation(), 160);
    return StandingOut(highlight, palette);
}

} // namespace radixo
