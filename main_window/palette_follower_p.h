// A colour of a widget that follows its palette. Private to main_window/.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <array>
#include <optional>

class QWidget;

namespace radixo {

// A colour of one widget worked out from a palette, in each of the three
// colour groups: at once, and again whenever that palette changes, be it
// the application's palette, a parent's or the widget's own. The follower
// belongs to the widget.
class PaletteFollower : public QObject {
public:
    // The palette the colour is worked out from: the widget's own, or the
    // one it stands in, its parent's (for a window, the application's).
    enum class From { Own, Around };
    // The colour for the palette's current colour group.
    using Rule = QColor (*)(const QPalette &palette);

    // role of the widget's own palette becomes the colour. From Own the
    // rule must not read role: it would read its own result.
    static void FollowInRole(QWidget *widget, QPalette::ColorRole role, From from, Rule rule);

    // The colour kept for the widget's own painting; read it with Colour().
    static PaletteFollower *Follow(QWidget *widget, From from, Rule rule);

    QColor Colour(QPalette::ColorGroup group) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PaletteFollower(QWidget *widget, From from, Rule rule, std::optional<QPalette::ColorRole> role);
    QPalette Source() const;
    void Update();

    QWidget *widget_;
    From from_;
    Rule rule_;
    std::optional<QPalette::ColorRole> role_;
    std::array<QColor, QPalette::NColorGroups> colours_;
};

} // namespace radixo
