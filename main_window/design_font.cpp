#include "main_window/design_font_p.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

constexpr int kDesignedZeroHeight = 13;
constexpr double kLargestScale = 4.0;
// The designed pixels a button's caption keeps clear of the contents that
// the style leaves inside the button's frame, on either side: a caption as
// wide as the whole inside would have its antialiased edges touch the
// frame.
constexpr int kButtonTextMargin = 2;

// The pixels that the frame of a push button width pixels wide takes from
// its contents; the window's buttons are auto-default ones, whose frame may
// leave room for the default ring.
int ButtonFrame(const QStyle *style, int width)
{
    if (style == nullptr)
        return 0;
    QStyleOptionButton button;
    button.rect = QRect(0, 0, width, width);
    button.features = QStyleOptionButton::AutoDefaultButton;
    return width - style->subElementRect(QStyle::SE_PushButtonContents, &button, nullptr).width();
}

int TextWidth(const CaptionRoom &caption, const QFontMetrics &metrics)
{
    return metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption.text).width();
}

// The pixels that caption leaves for its text at scale, beside the rest.
int Room(const CaptionRoom &caption, double scale, const QStyle *style)
{
    const int width = qRound(caption.width * scale);
    const int inside = caption.inButton ? ButtonFrame(style, width) + 2 * qRound(kButtonTextMargin * scale) : 0;
    return width - qRound(caption.scaledBeside * scale) - caption.fixedBeside - inside;
}

} // namespace

QFont DesignFont()
{
    // Qt would answer a missing family with fontconfig's default sans at
    // once, so the stand-ins are looked up by hand: first the fonts with
    // the designed font's widths, so that captions fit their controls as
    // designed, then the system's sans. Only scalable fonts qualify:
    // "MS Sans Serif" on Windows (and in Wine) is a bitmap font, which
    // Qt's Windows font database lists by the line heights of its sizes but
    // asks for by character height, so that the 8-point size is never
    // reached and the 10-point one shows, with a 16-pixel line where the
    // design has 13 (the whole window a quarter larger); nor does a bitmap
    // font follow the screen's density. Its scalable twin, "Microsoft Sans
    // Serif", which every Windows has, stands in. Whether a family is
    // scalable is looked up in Qt's list of fonts; whether it is there at
    // all asks fontconfig for its substitutions too, which costs more at
    // start than the rest of the lookups together: asked only of the
    // scalable ones.
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString &candidate : {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Arial"_s,
                                     u"Liberation Sans"_s, u"Arimo"_s}) {
        if (QFontDatabase::isSmoothlyScalable(candidate) && QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

double DesignScale(const QFont &font, const QPaintDevice *device, const QStyle *style,
                   const QList<CaptionRoom> &captions)
{
    const QFontMetrics metrics(font, device);
    const int zero = metrics.size(Qt::TextSingleLine, u"0"_s).height();
    double scale = zero > 0 ? static_cast<double>(zero) / kDesignedZeroHeight : 1.0;
    // Where a caption needs more, the factor below which its room cannot
    // hold it: rounded, the room may gain up to half a pixel on each
    // rounded length (the width, the scaled part beside, a button's two
    // margins) over the unrounded one. Then up in steps of a fifth of a
    // pixel on the widest control until the rounded rooms hold every
    // caption: the least such factor, not the unrounded one, which may be
    // larger. Four times the design at most, for a caption that fits no
    // room.
    int widest = 1;
    for (const CaptionRoom &caption : captions) {
        widest = std::max(widest, caption.width);
        const int growing =
            caption.width - caption.scaledBeside - (caption.inButton ? 2 * kButtonTextMargin : 0);
        if (growing <= 0)
            continue;
        const int frame = caption.inButton ? ButtonFrame(style, caption.width) : 0;
        const int needed = TextWidth(caption, metrics) + caption.fixedBeside + frame;
        const double rounding = caption.inButton ? 2.0 : 1.0;
        scale = std::max(scale, (needed - rounding) / growing);
    }
    const double step = 0.2 / widest;
    const auto allFit = [&] {
        return std::all_of(captions.cbegin(), captions.cend(), [&](const CaptionRoom &caption) {
            return TextWidth(caption, metrics) <= Room(caption, scale, style);
        });
    };
    while (scale < kLargestScale && !allFit())
        scale += step;
    return std::min(scale, kLargestScale);
}

} // namespace radixo
