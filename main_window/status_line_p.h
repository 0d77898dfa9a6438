// The clickable status line that screen readers hear. Private to
// main_window/.
#pragma once

#include <QString>
#include <QWidget>

namespace radixo {

// The status line: its text on one line, left-aligned right at the inner
// edge of a sunken frame like the edit fields', vertically centred, cut off
// at the right edge without an ellipsis. A left click (press and release on
// the panel) emits Click. Screen readers know it as a status bar named by
// its current text.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);

    QString text() const { return text_; }

    // Shows text from the next paint on (at once with DrawChanged()). A
    // different text is news for a screen reader, told at once. The same
    // text changes nothing.
    void setText(const QString &text);

    // Draws the status line at once, before returning, where what it shows
    // (its text or its look) has changed since it was last drawn. Where
    // nothing has, the screen already shows it: nothing is drawn and
    // nothing goes to the display.
    void DrawChanged();

    // Held while a handler runs: however many texts the handler sets, the
    // status line changes once, to the text the outermost OneChange leaves.
    // A screen reader hears that text once, and nothing where it is the
    // text it heard last; the status line is drawn anew (where DrawChanged()
    // has not drawn it already) only where that text is not the one drawn.
    // Handlers nest: a mode button runs its input's change handler, a
    // handler that empties its input runs that input's handler again.
    class OneChange {
    public:
        explicit OneChange(TPanel *panel);
        ~OneChange();
        OneChange(const OneChange &) = delete;
        OneChange &operator=(const OneChange &) = delete;

    private:
        TPanel *panel_;
    };

signals:
    void Click();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // After a change outside a OneChange, or at the end of the outermost.
    void Settle();

    QString text_;
    QString drawnText_;  // what the last paint of the whole panel showed
    QString announced_;  // the text a screen reader heard last
    int held_ = 0;       // OneChanges alive
    bool stale_ = true;  // the look changed, or the panel shows parts of two texts
    bool pressed_ = false;
};

} // namespace radixo
