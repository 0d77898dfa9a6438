#include "main_window/hints_p.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

// How long the pointer rests before a hint shows, and how long a hint
// stands.
constexpr int kHintWakeUpMs = 500;
constexpr int kHintShowMs = 2500;
// How long after a hint has shown the next control's hint comes at once,
// without the rest: Qt counts this from the moment a hint shows, as it
// counts the hint's own time, so with the same length the next hint comes
// at once exactly while one is standing.
constexpr int kHintFollowOnMs = kHintShowMs;

class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kHintWakeUpMs;
        case SH_ToolTip_FallAsleepDelay:
            return kHintFollowOnMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// Qt shows a tool tip that looks like markup as rich text; a hint is a plain
// text (a result such as "<b>" among them) and shows as typed.
QString PlainTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return u"<p style='white-space:pre'>"_s + text.toHtmlEscaped() + u"</p>"_s;
}

// Hides a tool tip at once. QToolTip::hideText() lets it stand 300 ms
// longer, as when the pointer leaves; after a key press it would stand over
// the next row, showing a result that is gone.
void HideHintNow()
{
    QToolTip::hideText();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            window->close();
    }
}

// Keys that only change what other keys do.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

class HintRule : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // ShortcutOverride comes first, also for a key that a shortcut
            // then takes (Alt+S, F1) and that never arrives as a KeyPress.
            if (!IsModifierKey(static_cast<QKeyEvent *>(event)->key()))
                HideOnKey();
            return false;
        case QEvent::InputMethod:
            // A dead key or compose sequence arrives as input-method text.
            HideOnKey();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            shownFor_ = nullptr;
            return false;
        case QEvent::Leave:
            if (watched == shownFor_)
                shownFor_ = nullptr;
            return false;
        case QEvent::ToolTip:
            return watched->isWidgetType() && ShowHint(static_cast<QWidget *>(watched), event);
        default:
            return false;
        }
    }

private:
    void HideOnKey()
    {
        if (QToolTip::isVisible())
            HideHintNow();
        shownFor_ = nullptr;
    }

    bool ShowHint(QWidget *widget, QEvent *event)
    {
        const QString hint = widget->toolTip();
        if (hint.isEmpty())
            return false; // Qt hands the event on to the parent.
        event->accept(); // Handled, shown or not: the parent stays quiet.

        // Gone, though neither a key, a button nor the pointer's leaving
        // hid it: it has shown its time, and stays away until the pointer
        // has left.
        if (widget == shownFor_ && !QToolTip::isVisible())
            return true;

        const QString shown = hint.section(u'|', 0, 0);
        if (shown.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        const auto *help = static_cast<QHelpEvent *>(event);
        shownFor_ = widget;
        QToolTip::showText(help->globalPos(), PlainTip(shown), widget, QRect(), kHintShowMs);
        return true;
    }

    // The control whose hint showed last, until a key, a button or the
    // pointer's leaving it.
    QPointer<QWidget> shownFor_;
};

} // namespace

void ApplyHintRule(QWidget *window, QStyle *base)
{
    // Qt reads the tool tip delays from the style of the widget under the
    // pointer, so each widget gets a style that differs from base in those
    // two numbers only.
    auto *style = new HintStyle(base);
    style->setParent(window);
    auto *rule = new HintRule(window);

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        widget->setStyle(style);
        widget->installEventFilter(rule);
    }
}

} // namespace radixo
