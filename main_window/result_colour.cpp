#include "main_window/result_colour_p.h"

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

} // namespace radixo
