#include "main_window/palette_follower_p.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace radixo {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

} // namespace

void PaletteFollower::FollowInRole(QWidget *widget, QPalette::ColorRole role, From from, Rule rule)
{
    new PaletteFollower(widget, from, rule, role);
}

PaletteFollower *PaletteFollower::Follow(QWidget *widget, From from, Rule rule)
{
    return new PaletteFollower(widget, from, rule, std::nullopt);
}

// What tells of a change of the palette the colour is worked out from:
// - its own palette: a PaletteChange. The application's palette reaches it
//   as one too, with the new colours in every role but those the widget
//   has set itself, which still hold the colours set before: the rule
//   reads other roles, which are new.
// - its parent's: the parent's PaletteChange. The widget's own can stay
//   away: where the parent's change lies only in roles the widget has set
//   itself (a result's Base), the widget's palette does not change.
// - the application's, for a window: an ApplicationPaletteChange, which
//   comes once the application's palette is the new one.
// A new style brings its palette as one of these.
PaletteFollower::PaletteFollower(QWidget *widget, From from, Rule rule, std::optional<QPalette::ColorRole> role)
    : QObject(widget), widget_(widget), from_(from), rule_(rule), role_(role)
{
    widget->installEventFilter(this);
    if (from == From::Around && widget->parentWidget() != nullptr)
        widget->parentWidget()->installEventFilter(this);
    Update();
}

QColor PaletteFollower::Colour(QPalette::ColorGroup group) const
{
    return group < QPalette::NColorGroups ? colours_[group] : colours_[QPalette::Active];
}

bool PaletteFollower::eventFilter(QObject *watched, QEvent *event)
{
    const bool ownChange = watched == widget_ && event->type() == QEvent::PaletteChange;
    const bool aroundChange =
        from_ == From::Around &&
        (widget_->parentWidget() != nullptr
             ? watched == widget_->parentWidget() && event->type() == QEvent::PaletteChange
             : watched == widget_ && event->type() == QEvent::ApplicationPaletteChange);
    if (ownChange || aroundChange)
        Update();
    return false;
}

QPalette PaletteFollower::Source() const
{
    if (from_ == From::Own)
        return widget_->palette();
    return widget_->parentWidget() != nullptr ? widget_->parentWidget()->palette() : QApplication::palette(widget_);
}

// Setting the role raises another PaletteChange, which finds it already
// right and sets nothing.
void PaletteFollower::Update()
{
    QPalette source = Source();
    for (const QPalette::ColorGroup group : kGroups) {
        source.setCurrentColorGroup(group);
        colours_[group] = rule_(source);
    }
    if (!role_) {
        widget_->update();
        return;
    }
    QPalette own = widget_->palette();
    for (const QPalette::ColorGroup group : kGroups)
        own.setColor(group, *role_, colours_[group]);
    if (own != widget_->palette())
        widget_->setPalette(own);
}

} // namespace radixo
