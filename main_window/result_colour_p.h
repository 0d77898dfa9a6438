// The background of the result fields. Private to main_window/.
#pragma once

#include <QColor>

namespace radixo {

// base moved towards text in small steps: a light background darkens, a
// dark one lightens, a high-contrast one takes a tint of its text colour.
QColor ResultBackground(const QColor &base, const QColor &text);

} // namespace radixo
