#include "main_window/design_font_p.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

constexpr int kDesignedZeroHeight = 13;

} // namespace

QFont DesignFont()
{
    // Qt would answer a missing family with fontconfig's default sans at
    // once, so the stand-ins are looked up by hand: first the fonts with
    // the designed font's widths, so that captions fit their controls as
    // designed, then the system's sans.
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString &candidate : {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Arial"_s,
                                     u"Liberation Sans"_s, u"Arimo"_s}) {
        if (QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

double DesignScale(const QFont &font, const QPaintDevice *device)
{
    const int zero = QFontMetrics(font, device).size(Qt::TextSingleLine, u"0"_s).height();
    return zero > 0 ? static_cast<double>(zero) / kDesignedZeroHeight : 1.0;
}

} // namespace radixo
