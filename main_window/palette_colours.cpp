#include "main_window/palette_colours_p.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace radixo {

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: 1 for equal colours, 21 for black on white.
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

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kResultsApart = 1.35;
constexpr double kReadable = 4.5;
constexpr double kBoundaryStandsOut = 3.0;

// colour moved towards the palette's window text in small steps, just so far
// that it stands out against the window; at the furthest the text colour.
// Measured in the 8 bits a channel keeps on the screen.
QColor StandingOut(const QColor &colour, const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor from = colour.toRgb();
    const QColor to = palette.color(QPalette::WindowText).toRgb();
    const auto towards = [](int a, int b, int step) { return a + (b - a) * step / 100; };
    for (int step = 0; step < 100; ++step) {
        const QColor mixed(towards(from.red(), to.red(), step), towards(from.green(), to.green(), step),
                           towards(from.blue(), to.blue(), step));
        if (Contrast(mixed, window) >= kBoundaryStandsOut)
            return mixed;
    }
    return to;
}

} // namespace

QColor ResultBackground(const QColor &base, const QColor &text)
{
    const QColor from = base.toRgb();
    const QColor to = text.toRgb();
    const auto towards = [](float a, float b, float t) { return a + t * (b - a); };
    QColor chosen = from;
    for (int step = 1; step <= 50; ++step) {
        const float t = static_cast<float>(step) / 100.0F;
        const QColor mixed = QColor::fromRgbF(towards(from.redF(), to.redF(), t), towards(from.greenF(), to.greenF(), t),
                                              towards(from.blueF(), to.blueF(), t));
        if (Contrast(text, mixed) < kReadable && step > 1)
            break;
        chosen = mixed;
        if (Contrast(mixed, from) >= kResultsApart)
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
