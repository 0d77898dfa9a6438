// The hint rule for tooltips and the style that carries its delays.
// Private to main_window/.
#pragma once

class QStyle;
class QWidget;

namespace radixo {

// The hint rule, for window and every widget in it at the time of the call:
// a hint (the tool tip text) shows after the pointer has rested 500 ms, at
// once when moving on while one is showing, and hides after 2500 ms, on any
// key but a modifier alone (Shift, Ctrl, Alt, AltGr, Meta, the locks) or
// any input-method text, on any button, or when the pointer leaves. A hint
// that has shown its 2500 ms does not come back while the pointer stays on
// its control; it shows again once the pointer has left and come back (a
// hint hidden by a key or a button comes back with the next rest). Only the
// part before a first "|" shows, as plain text; when that part is empty
// nothing shows, not the parent's hint either. A widget without a hint
// shows its nearest parent's. Hints set later with setToolTip() follow the
// same rule. Every widget's style is one that carries the delays over
// base, which window comes to own; without a base, over the application's
// style.
void ApplyHintRule(QWidget *window, QStyle *base);

} // namespace radixo
