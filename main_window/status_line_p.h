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

    // Shows text from the next paint on (at once with repaint()). A different text is news for a
    // screen reader: told at once, or, while an Announcement is held, when
    // the last one ends. The same text changes nothing.
    void setText(const QString &text);

    // Held while a handler runs: the texts it sets show as usual, but a
    // screen reader hears only the text that the outermost Announcement
    // leaves, once, and nothing where that is the text it heard last.
    // Handlers nest (a mode button runs its input's change handler, a
    // handler that empties its input runs that input's handler again).
    class Announcement {
    public:
        explicit Announcement(TPanel *panel);
        ~Announcement();
        Announcement(const Announcement &) = delete;
        Announcement &operator=(const Announcement &) = delete;

    private:
        TPanel *panel_;
    };

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Announce();

    QString text_;
    QString announced_;   // the text a screen reader heard last
    int held_ = 0;        // Announcements alive
    bool pressed_ = false;
};

} // namespace radixo
