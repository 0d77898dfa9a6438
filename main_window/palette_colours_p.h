// The colours drawn from the palette: the background of the result fields
// and the outlines of the frames. Private to main_window/.
#pragma once

#include <QColor>

class QPalette;

namespace radixo {

// base moved towards text in hundredths of the way, at least one and at
// most half the way, until the two backgrounds stand apart (a contrast
// ratio of 1.35), and beyond the first hundredth never so far that the text
// would drop below 4.5 : 1 against it: a light background darkens, a dark
// one lightens, a high-contrast one takes a tint of its text colour.
QColor ResultBackground(const QColor &base, const QColor &text);

// The outline of a frame on the window (an edit's, the status line's, a
// group box's): the window colour darkened, as Qt's Fusion style draws it,
// moved towards the window's text colour just so far that it stands out
// 3 : 1 against the window, the accessibility guidelines' contrast for the
// boundary of a control. A light window's grey outline darkens a little; a
// black or a white window's, which Fusion draws black or faint, becomes a
// grey that shows.
QColor FrameOutline(const QPalette &palette);

// The outline of an edit with the focus: Fusion's highlight colour for it,
// moved as FrameOutline() moves its outline.
QColor FocusOutline(const QPalette &palette);

} // namespace radixo
