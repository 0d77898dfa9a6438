#include "main_window/controls_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIconEngine>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPolygonF>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace radixo {

namespace {

constexpr int kHintWakeUpMs = 500;
constexpr int kHintShowMs = 2500;
constexpr int kDesignedZeroHeight = 13;

// ---------------------------------------------------------------- edits

// Capitals as the text arrives, and a length that is refused. A validator
// sees every change (keys, paste, drop, undo, setText) before the line edit
// takes it and emits textChanged, so the lower-case text is never shown or
// signalled; a text it calls Invalid Qt takes back as a whole, emitting
// inputRejected.
class InputRule : public QValidator {
public:
    InputRule(bool upperCase, int longest, QObject *parent)
        : QValidator(parent), upperCase_(upperCase), longest_(longest)
    {
    }

    State validate(QString &input, int & /*pos*/) const override
    {
        if (longest_ >= 0 && input.size() > longest_)
            return Invalid;
        if (upperCase_) {
            // One code unit for one: "ß" stays "ß" rather than growing to
            // "SS", so positions and the caret stay where they were.
            for (QChar &ch : input)
                ch = ch.toUpper();
        }
        return Acceptable;
    }

private:
    bool upperCase_;
    int longest_;
};

// ---------------------------------------------------------------- result colours

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: 1 for equal colours, 21 for black on white.
double Luminance(const QColor &colour)
{
    // QColor's channels are floats; the curve is worked out in double.
    const auto linear = [](float channel) {
        const auto c = static_cast<double>(channel);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kResultsApart = 1.35;
constexpr double kReadable = 4.5;

// base moved towards text in small steps: a light background darkens, a
// dark one lightens, a high-contrast one takes a tint of its text colour.
QColor ResultBackground(const QColor &base, const QColor &text)
{
    const QColor from = base.toRgb();
    const QColor to = text.toRgb();
    const auto towards = [](float a, float b, float t) { return a + t * (b - a); };
    QColor chosen = from;
    for (int step = 1; step <= 50; ++step) {
        const float t = static_cast<float>(step) / 100.0F;
        const QColor mixed = QColor::fromRgbF(towards(from.redF(), to.redF(), t), towards(from.greenF(), to.greenF(), t),
                                              towards(from.blueF(), to.blueF(), t));
        if (Contrast(text, mixed) < kReadable && step > 1)
            break;
        chosen = mixed;
        if (Contrast(mixed, from) >= kResultsApart)
            break;
    }
    return chosen;
}

// ---------------------------------------------------------------- close button

// The door of the close button, drawn on a 16 x 16 grid at whatever size and
// pixel density it is asked for: a dark doorway in its frame, the door leaf
// swung inwards on its right-hand hinge, a brass knob.
class DoorGlyph : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);

        const QColor frame(0x80, 0x50, 0x20);
        const QColor doorway(0x20, 0x20, 0x28);
        const QColor leaf(0x00, 0x80, 0x80);
        const QColor leafEdge(0x00, 0x50, 0x50);
        const QColor knob(0xf0, 0xc8, 0x20);

        painter->setPen(Qt::NoPen);
        painter->setBrush(frame);
        painter->drawRect(QRectF(2.5, 0.5, 11, 15));
        painter->setBrush(doorway);
        painter->drawRect(QRectF(4, 2, 8, 13.5));

        const QPolygonF door{QPointF(12, 2), QPointF(12, 15.5), QPointF(8, 13.5), QPointF(8, 3.8)};
        painter->setPen(QPen(leafEdge, 0.8));
        painter->setBrush(leaf);
        painter->drawPolygon(door);

        painter->setPen(Qt::NoPen);
        painter->setBrush(knob);
        painter->drawEllipse(QPointF(9.2, 8.8), 0.9, 0.9);

        painter->setPen(QPen(frame.darker(140), 1));
        painter->drawLine(QPointF(0.5, 15.5), QPointF(15.5, 15.5));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap glyph(size);
        glyph.fill(Qt::transparent);
        QPainter painter(&glyph);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return glyph;
    }

    QIconEngine *clone() const override { return new DoorGlyph; }
};

// ---------------------------------------------------------------- hints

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
            // Moving on while a hint shows brings the next one at once.
            return kHintShowMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    // The sunken frames of the edits and of the status line are drawn once
    // per size, state and palette and kept as pixmaps: the style strokes
    // them antialiased, which costs more than the rest of a short field's
    // painting, and every keystroke repaints six of them.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if ((element != PE_PanelLineEdit && element != PE_FrameLineEdit) || frame == nullptr ||
            painter->transform().type() > QTransform::TxTranslate || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        const QString key = u"radixo-frame-%1-%2x%3-%4-%5-%6-%7-%8-%9"_s.arg(element)
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(static_cast<uint>(option->state))
                                .arg(frame->lineWidth)
                                .arg(frame->midLineWidth)
                                .arg(static_cast<uint>(frame->features))
                                .arg(option->palette.cacheKey())
                                .arg(ratio);
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap(option->rect.size() * ratio);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QStyleOptionFrame atOrigin(*frame);
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QPainter onPixmap(&drawn);
            QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
            onPixmap.end();
            QPixmapCache::insert(key, drawn);
        }
        painter->drawPixmap(option->rect.topLeft(), drawn);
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

// ---------------------------------------------------------------- status line

class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *StatusLineFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TPanel::staticMetaObject.className()) && object->isWidgetType())
        return new StatusLineAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// ---------------------------------------------------------------- information box

class InformationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(AsText());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // Lays the box out: its size is known after.
        const QScreen *where = screen();
        if (where == nullptr)
            return;
        FitMessage(where->geometry().width() / 2);
        setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), where->availableGeometry()));
    }

private:
    // Qt's message box wraps its text once it is wider than 500 pixels; here
    // a line wraps only where it would pass widest.
    void FitMessage(int widest)
    {
        auto *label = findChild<QLabel *>(u"qt_msgbox_label"_s);
        if (label == nullptr || layout() == nullptr)
            return;
        label->setWordWrap(false);
        const int natural = label->sizeHint().width();
        if (natural > widest) {
            label->setWordWrap(true);
            label->setFixedWidth(widest);
        } else {
            label->setFixedWidth(natural);
        }
        layout()->invalidate();
        layout()->activate();
        const int width = layout()->totalMinimumSize().width();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
    }

    QString AsText() const
    {
        const QString rule = u"---------------------------\n"_s;
        QString buttonTexts;
        for (const QAbstractButton *button : buttons())
            buttonTexts += QString(button->text()).remove(u'&') + u"   "_s;
        return rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule + buttonTexts + u'\n' + rule;
    }
};

} // namespace

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (eventDepth_ > 0)
            changePending_ = true;
        else
            emit Change();
    });
}

// A key press changes the text in the middle of QLineEdit's handling of it:
// the caret moves, and its blinking restarts in the shown phase, only after
// textChanged. A handler that painted the window from inside textChanged
// would paint the edit, and everything under its caret, once then and once
// more for the caret.
bool TEdit::event(QEvent *event)
{
    ++eventDepth_;
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    if (eventDepth_ == 0 && changePending_) {
        changePending_ = false;
        emit Change();
    }
    return handled;
}

void TEdit::SetUpperCase()
{
    upperCase_ = true;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
}

void TEdit::SetLengthLimit(int longest)
{
    longest_ = longest;
    validatedLongest_ = longest;
    setValidator(new InputRule(upperCase_, validatedLongest_, this));
    connect(this, &QLineEdit::inputRejected, this, &TEdit::TooLong, Qt::UniqueConnection);
}

void TEdit::SetPasteLimit(int longest)
{
    longest_ = longest;
}

bool TEdit::Refuses(qsizetype incoming)
{
    if (longest_ < 0 || isReadOnly())
        return false;
    if (text().size() - selectedText().size() + incoming <= longest_)
        return false;
    emit TooLong();
    return true;
}

void TEdit::PasteWithinLimit()
{
    if (!Refuses(QApplication::clipboard()->text().size()))
        paste();
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && Refuses(QApplication::clipboard()->text().size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the X11 selection.
void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
        Refuses(QApplication::clipboard()->text(QClipboard::Selection).size())) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, with its Paste measuring first.
void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (longest_ >= 0) {
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != pasteText)
                continue;
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &TEdit::PasteWithinLimit);
        }
    }
    menu->popup(event->globalPos());
}

void TEdit::SetUnshaped()
{
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
}

void TEdit::SetResult()
{
    result_ = true;
    setReadOnly(true);
    setAcceptDrops(false);
    // Qt's read-only line edit still tells the input method it takes text,
    // and inserts what the input method commits.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    FollowPalette();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (result_ && query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    const qsizetype incoming = event->commitString().size() - std::max(0, event->replacementLength());
    if (incoming > 0 && Refuses(incoming)) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (result_) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void TEdit::dropEvent(QDropEvent *event)
{
    const bool tooLong = !result_ && event->mimeData() != nullptr && event->mimeData()->hasText() &&
                         Refuses(event->mimeData()->text().size());
    if (result_ || tooLong) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (result_ && event->type() == QEvent::PaletteChange)
        FollowPalette();
}

// Setting the colour raises another PaletteChange, which finds the colour
// already right and stops.
void TEdit::FollowPalette()
{
    const QPalette around = parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette();
    QPalette own = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor background = ResultBackground(around.color(group, QPalette::Base), around.color(group, QPalette::Text));
        own.setColor(group, QPalette::Base, background);
    }
    if (own != palette())
        setPalette(own);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

// ---------------------------------------------------------------- TButton

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(true);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord == Qt::NoModifier && !event->text().isEmpty()) {
        const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (QAbstractButton *button : window()->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == typed) {
                button->animateClick();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget *parent, int glyphSize) : TButton(parent)
{
    setIcon(QIcon(new DoorGlyph));
    setIconSize(QSize(glyphSize, glyphSize));
    setText(u"&Schlie\u00DFen"_s);
}

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent)
{
}

void TGroupBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const double scale = DesignScale(font(), this);
    const int frameTop = metrics.height() / 2;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect().adjusted(0, frameTop, -1, -1)).translated(0.5, 0.5), 2, 2);

    const int padding = qRound(2 * scale);
    const QRect titleArea(qRound(8 * scale) - padding, 0,
                          metrics.horizontalAdvance(title()) + 2 * padding, metrics.height());
    painter.fillRect(titleArea, palette().window());
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void TPanel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);

    const QRect inside = rect().adjusted(frame.lineWidth, frame.lineWidth, -frame.lineWidth, -frame.lineWidth);
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Click();
}

// ---------------------------------------------------------------- helpers

void ApplyHintRule(QWidget *window)
{
    // Qt reads the tool tip delays from the style of the widget under the
    // pointer, so each widget gets a style that differs from the
    // application's in those two numbers only.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    auto *style = base ? new HintStyle(base) : new HintStyle;
    style->setParent(window);
    auto *rule = new HintRule(window);

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        widget->setStyle(style);
        widget->installEventFilter(rule);
    }
}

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
    // Serif", which every Windows has, stands in.
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString &candidate : {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Arial"_s,
                                     u"Liberation Sans"_s, u"Arimo"_s}) {
        if (QFontDatabase::hasFamily(candidate) && QFontDatabase::isSmoothlyScalable(candidate)) {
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

void ShowInformation(QWidget *parent, const QString &message)
{
    InformationBox box(parent);
    box.setWindowTitle(u"Informationen"_s);
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Centred below the message, as Windows places it, whatever the style's
    // habit.
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setCenterButtons(true);
    box.exec();
}

} // namespace radixo
