// The window, driven through its real widgets on the offscreen platform: what
// the user sees at start, the keyboard, the tooltips, copying, the about box
// and closing, the results that nothing alters, the palettes, the screen
// reader's status line. The screen is 1920 pixels wide (wide_screen.json),
// wider than any width Qt's message box would cap itself at.
#include "app/toolkit_translation.h"
#include "main_window/design_font_p.h"
#include "main_window/information_box_p.h"
#include "main_window/main_window.h"
#include "main_window/status_line_p.h"
#include "main_window_config.h"
#include "tests/main_window/shown_tip.h"
#ifdef RADIXO_SCREEN_READER_BUS_TEST
#include "tests/main_window/screen_reader_bus.h"
#endif

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <QStyleFactory>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGermanHint = u"Doppelclick kopiert das Ergebnis in die Zwischenablage"_s;
const QString kResultHint = u", doubleclick copies it to clipboard"_s;

// What the helper saw of the about box while it was open.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    bool okIsEscape = false;
    bool active = false;
    bool buttonCentred = false;
    bool modal = false;
    QPoint centre;
    QPoint screenCentre;
    QString copied;
    bool closed = false;
    QString clicked;
};

// Armed before the call that shows the box and blocks: waits for the box,
// notes what it shows, presses Ctrl+C, then closes it the given way. The
// box's own timer is a safety net that ends a test which failed to close
// it, instead of hanging.
void HandleBoxWhenShown(SeenBox *seen, std::function<void(QMessageBox *)> close, int triesLeft = 500)
{
    QTimer::singleShot(10, [seen, close, triesLeft] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (triesLeft > 0)
                HandleBoxWhenShown(seen, close, triesLeft - 1);
            return;
        }
        QTimer::singleShot(10000, box, &QDialog::reject);
        seen->seen = true;
        seen->active = QTest::qWaitForWindowActive(box);
        seen->title = box->windowTitle();
        seen->text = box->text();
        for (const QAbstractButton *button : box->buttons())
            seen->buttons << button->text();
        seen->icon = box->icon();
        seen->okIsDefault = box->defaultButton() != nullptr && box->defaultButton()->text() == u"OK"_s;
        seen->okIsEscape = box->escapeButton() != nullptr && box->escapeButton()->text() == u"OK"_s;
        if (const QAbstractButton *ok = box->escapeButton()) {
            const int middle = ok->mapTo(box, ok->rect().center()).x();
            seen->buttonCentred = qAbs(middle - box->rect().center().x()) <= 1;
        }
        seen->modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        seen->centre = box->geometry().center();
        seen->screenCentre = box->screen()->availableGeometry().center();

        QWidget *focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        seen->copied = QApplication::clipboard()->text();

        close(box);
        seen->closed = !box->isVisible();
        if (box->clickedButton() != nullptr)
            seen->clicked = box->clickedButton()->text();
    });
}

// The relative luminance of a colour and the contrast ratio of two colours,
// as the accessibility guidelines define them: 1 for equal colours, 21 for
// black on white; 4.5 is the least for readable text.
double Luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        const auto c = static_cast<double>(channel);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette of the given window, base and text colours, the rest derived
// as a desktop theme would.
QPalette Palette(const QColor &window, const QColor &base, const QColor &text)
{
    QPalette palette(window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Button, window);
    return palette;
}

// A palette whose button face is not its window colour, as classic and
// some dark themes have it.
QPalette Faced(const QColor &window, const QColor &face, const QColor &base, const QColor &text)
{
    QPalette palette = Palette(window, base, text);
    palette.setColor(QPalette::Button, face);
    return palette;
}

// A palette as high-contrast themes set it: the backgrounds and every 3D
// role (light, midlight, mid, dark, shadow) in one colour, every text in
// the other.
QPalette HighContrast(const QColor &background, const QColor &foreground)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light,
                                               QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            palette.setColor(group, role, background);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, foreground);
    }
    return palette;
}

// The contrast against window of the strongest of depth pixels from `from`
// on, one step apart: where a line drawn across that path stands out most.
double StrongestContrast(const QImage &image, QPoint from, QPoint step, int depth, const QColor &window)
{
    double strongest = 1.0;
    for (QPoint at = from; depth > 0; at += step, --depth)
        strongest = std::max(strongest, Contrast(image.pixelColor(at), window));
    return strongest;
}

// How far the outline of control stands out against window in image, a
// grab of the whole window: the weakest of its four sides, each taken
// across at three quarters of its length (past a group box's title), from
// the control's edge inwards over the outermost two pixels. A group box's
// top line runs through its title, within the first text line.
double OutlineContrast(const QImage &image, const QWidget *control, const QColor &window)
{
    const QRect r(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const int topDepth = qobject_cast<const QGroupBox *>(control) != nullptr ? control->fontMetrics().height() : 2;
    const int x = r.left() + r.width() * 3 / 4;
    const int y = r.top() + r.height() * 3 / 4;
    return std::min({StrongestContrast(image, QPoint(x, r.top()), QPoint(0, 1), topDepth, window),
                     StrongestContrast(image, QPoint(x, r.bottom()), QPoint(0, -1), 2, window),
                     StrongestContrast(image, QPoint(r.left(), y), QPoint(1, 0), 2, window),
                     StrongestContrast(image, QPoint(r.right(), y), QPoint(-1, 0), 2, window)});
}

// The texts of a menu's entries as shown, without the shortcut after the tab.
QStringList EntryTexts(const QMenu *menu, bool enabledOnly = false)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || (enabledOnly && !action->isEnabled()))
            continue;
        texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// Opens the edit's context menu as a right click does, notes its entries,
// then triggers every enabled one.
QStringList OpenContextMenuAndTriggerAll(QLineEdit *edit, QStringList *enabled)
{
    const QPoint at(4, edit->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {};
    const QStringList all = EntryTexts(menu);
    *enabled = EntryTexts(menu, true);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        if (!action->isSeparator() && action->isEnabled())
            action->trigger();
    menu->close();
    return all;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void placesFollowTheFont_data();
    void placesFollowTheFont();
    void bitmapDesignFontIsPassedOver();
    void captionsFit();
    void captionsClearTheOutline();
    void designedWidthsKeepTheDesignedSize();
    void tabOrderIsRound_data();
    void tabOrderIsRound();
    void focusSelects_data();
    void focusSelects();
    void edit7ShowsCapitals_data();
    void edit7ShowsCapitals();
    void assigningRunsChangeHandler_data();
    void assigningRunsChangeHandler();
    void changeHandlerRunsNested();
    void noLengthLimit_data();
    void noLengthLimit();
    void hintRule_data();
    void hintRule();
    void accessibleNames_data();
    void accessibleNames();
    void doubleClickCopies_data();
    void doubleClickCopies();
    void aboutBox_data();
    void aboutBox();
    void closing_data();
    void closing();
    void keysWithAlt_data();
    void keysWithAlt();
    void composedCharactersType_data();
    void composedCharactersType();

    void keyHidesTip_data();
    void keyHidesTip();
    void expiredTipStaysAway();
    void toolkitTextsAreGerman();
    void resultsCannotBeAltered_data();
    void resultsCannotBeAltered();
    void resultContextMenu_data();
    void resultContextMenu();
    void resultsStandApart_data();
    void resultsStandApart();
    void outlinesStandOut_data();
    void outlinesStandOut();
    void windowFollowsPalette();
    void statusLineIsAnnounced();
    void statusLineHeardOncePerChange_data();
    void statusLineHeardOncePerChange();
    void f1OpensAboutBox_data();
    void f1OpensAboutBox();
    void aboutBoxWrapsAtHalfTheScreen_data();
    void aboutBoxWrapsAtHalfTheScreen();

private:
    template <typename T = QWidget>
    T *Control(const QString &name) const
    {
        T *control = form_->findChild<T *>(name);
        if (control == nullptr && form_->objectName() == name)
            control = qobject_cast<T *>(form_.get());
        return control;
    }

    QList<QLineEdit *> Edits() const
    {
        return {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5,
                form_->Edit6, form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10};
    }

    // Gives the application palette, to a window made afresh in it or, while
    // running, to the open window.
    void UsePalette(const QPalette &palette, bool whileRunning)
    {
        if (whileRunning) {
            QApplication::setPalette(palette);
            return;
        }
        form_.reset();
        QApplication::setPalette(palette);
        form_ = std::make_unique<TForm1>();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    std::unique_ptr<TForm1> form_;
};

void MainWindowTest::initTestCase()
{
    // As the program entry does before it creates the window.
    QApplication::setApplicationName(u"Radixo"_s);
    radixo::LoadToolkitTranslation();
}

void MainWindowTest::init()
{
    form_ = std::make_unique<TForm1>();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup()
{
    form_.reset();
    QToolTip::hideText();
}

void MainWindowTest::startUp()
{
    QCOMPARE(form_->windowTitle(), u"Radixo  V1.4 from 25.05.1999"_s);
    for (const QLineEdit *edit : Edits())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(form_->Panel1->text(), u" Please enter values in input fields."_s);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QVERIFY(form_->isActiveWindow());

    for (const QLineEdit *input : {form_->Edit1, form_->Edit3, form_->Edit5, form_->Edit7, form_->Edit9})
        QVERIFY2(!input->isReadOnly(), qPrintable(input->objectName()));
    for (const QLineEdit *result : {form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10}) {
        QVERIFY2(result->isReadOnly(), qPrintable(result->objectName()));
        QVERIFY(result->focusPolicy() & Qt::TabFocus);
    }
    for (const QWidget *noStop : {static_cast<QWidget *>(form_->GroupBox1), static_cast<QWidget *>(form_->GroupBox2),
                                  static_cast<QWidget *>(form_->Panel1)})
        QCOMPARE(noStop->focusPolicy(), Qt::NoFocus);

    // Fixed size, a close box and no minimise or maximise box; closing it
    // ends the program's event loop. A tool window on Windows, where the
    // shell's taskbar leaves it out; elsewhere an ordinary window, which
    // X11 taskbars list.
#ifdef Q_OS_WIN
    QCOMPARE(form_->windowType(), Qt::Tool);
#else
    QCOMPARE(form_->windowType(), Qt::Window);
#endif
    QCOMPARE(form_->minimumSize(), form_->size());
    QCOMPARE(form_->maximumSize(), form_->size());
    QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form_->testAttribute(Qt::WA_QuitOnClose));

    // Button face for the window, another grey for the results.
    const QPalette window = form_->palette();
    QCOMPARE(window.color(QPalette::Window), window.color(QPalette::Button));
    const QColor resultGrey = form_->Edit2->palette().color(QPalette::Base);
    QVERIFY(resultGrey != form_->Edit1->palette().color(QPalette::Base));
    QVERIFY(resultGrey != window.color(QPalette::Window));
    QCOMPARE(resultGrey.red(), resultGrey.green()); // a grey
    QCOMPARE(resultGrey.green(), resultGrey.blue());

    QCOMPARE(form_->GroupBox1->title(), u"Input"_s);
    QCOMPARE(form_->GroupBox2->title(), u"Result"_s);
    QCOMPARE(form_->BitBtn1->text(), u"&Schlie\u00DFen"_s);
    QVERIFY(!form_->BitBtn1->icon().isNull());
    const QStringList captions{u"Decimal"_s, u"Binary"_s, u"Octal"_s, u"Hex"_s, u"ASCII"_s};
    const QList<QPushButton *> modeButtons{form_->Button1, form_->Button2, form_->Button3, form_->Button4,
                                           form_->Button5};
    for (qsizetype i = 0; i < modeButtons.size(); ++i)
        QCOMPARE(modeButtons[i]->text(), captions[i]);
}

void MainWindowTest::placesFollowTheFont_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("designed");

    QTest::newRow("Form1 client area") << u"Form1"_s << QRect(0, 0, 437, 200);
    QTest::newRow("GroupBox1") << u"GroupBox1"_s << QRect(12, 4, 233, 145);
    QTest::newRow("Button1") << u"Button1"_s << QRect(8, 16, 49, 19);
    QTest::newRow("Edit1") << u"Edit1"_s << QRect(56, 16, 169, 21);
    QTest::newRow("Button2") << u"Button2"_s << QRect(8, 40, 49, 19);
    QTest::newRow("Button3") << u"Button3"_s << QRect(8, 64, 49, 19);
    QTest::newRow("Button4") << u"Button4"_s << QRect(8, 88, 49, 19);
    QTest::newRow("Edit3") << u"Edit3"_s << QRect(56, 40, 169, 21);
    QTest::newRow("Edit5") << u"Edit5"_s << QRect(56, 64, 169, 21);
    QTest::newRow("Edit7") << u"Edit7"_s << QRect(56, 88, 169, 21);
    QTest::newRow("Button5") << u"Button5"_s << QRect(8, 112, 49, 19);
    QTest::newRow("Edit9") << u"Edit9"_s << QRect(56, 112, 169, 21);
    QTest::newRow("GroupBox2") << u"GroupBox2"_s << QRect(244, 4, 185, 145);
    QTest::newRow("Edit2") << u"Edit2"_s << QRect(8, 16, 169, 21);
    QTest::newRow("Edit4") << u"Edit4"_s << QRect(8, 40, 169, 21);
    QTest::newRow("Edit6") << u"Edit6"_s << QRect(8, 64, 169, 21);
    QTest::newRow("Edit8") << u"Edit8"_s << QRect(8, 88, 169, 21);
    QTest::newRow("Edit10") << u"Edit10"_s << QRect(8, 112, 169, 21);
    QTest::newRow("BitBtn1") << u"BitBtn1"_s << QRect(340, 160, 89, 28);
    QTest::newRow("Panel1") << u"Panel1"_s << QRect(12, 160, 321, 28);
}

// Every place and size is the designed one times the height of the window
// font's "0" over 13 pixels, with the fonts of the designed widths (and
// any other font whose captions fit at that scale; captionsFit for those
// that do not).
void MainWindowTest::placesFollowTheFont()
{
    QFETCH(QString, control);
    QFETCH(QRect, designed);

    const QFont font = form_->font();
    // A family that is there, not one fontconfig quietly replaces.
    QVERIFY2(QFontInfo(font).family() == font.family(), qPrintable(QFontInfo(font).family()));
    QCOMPARE(font.pointSizeF(), 8.25);
    const double scale = QFontMetrics(font, form_.get()).size(Qt::TextSingleLine, u"0"_s).height() / 13.0;
    const auto scaled = [scale](int designedValue) { return qRound(designedValue * scale); };

    QWidget *widget = Control(control);
    QVERIFY(widget != nullptr);
    const QRect actual = widget == form_.get() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry();
    QCOMPARE(actual, QRect(scaled(designed.left()), scaled(designed.top()), scaled(designed.width()),
                           scaled(designed.height())));
}

// Where the test runs with fonts of its own (main_window_dejavu and the
// others, with a fontconfig file of their own), the font it expects.
#define VERIFY_EXPECTED_FONT()                                                                                      \
    do {                                                                                                           \
        const QString expected = qEnvironmentVariable("RADIXO_EXPECTED_FONT");                                      \
        if (!expected.isEmpty())                                                                                   \
            QCOMPARE(QFontInfo(form_->font()).family(), expected);                                                 \
    } while (false)

// Every button's caption fits the contents that the style leaves inside the
// button's frame, the close button's door beside it, and every group box's
// title fits its box at its designed distance from either side, whichever
// font stands in for the designed one.
void MainWindowTest::captionsFit()
{
    VERIFY_EXPECTED_FONT();
    for (const QPushButton *button : {form_->Button1, form_->Button2, form_->Button3, form_->Button4, form_->Button5,
                                      form_->BitBtn1}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = button->fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4; // Qt's push button sets its glyph 4 pixels off
        QVERIFY2(needed <= contents.width(), qPrintable(u"%1: %2 pixels wide in %3"_s.arg(button->objectName())
                                                                .arg(needed)
                                                                .arg(contents.width())));
    }
    const double scale = form_->width() / 437.0;
    for (const QGroupBox *box : {form_->GroupBox1, form_->GroupBox2}) {
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 2 * qRound(8 * scale);
        QVERIFY2(needed <= box->width(),
                 qPrintable(u"%1: %2 pixels wide in %3"_s.arg(box->objectName()).arg(needed).arg(box->width())));
    }
}

// Every button's caption, as drawn, stands clear of the button's outline by
// a margin of at least 2 pixels of the design on either side, whichever
// font stands in. The caption's ink is what changes when only the button's
// text colour does; the outline is the outermost column, on the caption's
// middle row, that differs from the window behind the button.
void MainWindowTest::captionsClearTheOutline()
{
    VERIFY_EXPECTED_FONT();
    const int margin = qRound(2 * form_->width() / 437.0);
    for (QPushButton *button : {form_->Button1, form_->Button2, form_->Button3, form_->Button4, form_->Button5,
                                form_->BitBtn1}) {
        const QImage drawn = button->grab().toImage();
        const QPalette palette = button->palette();
        QPalette inked = palette;
        const QColor text = palette.color(QPalette::ButtonText);
        inked.setColor(QPalette::ButtonText, text.lightness() < 128 ? QColor(Qt::red) : QColor(Qt::blue));
        button->setPalette(inked);
        const QImage recoloured = button->grab().toImage();
        button->setPalette(palette);
        QCOMPARE(recoloured.size(), drawn.size());

        int inkLeft = drawn.width();
        int inkRight = -1;
        int inkTop = drawn.height();
        int inkBottom = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != recoloured.pixel(x, y)) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            }
        }
        QVERIFY2(inkRight >= 0, qPrintable(button->objectName() + u": no caption drawn"_s));

        const QColor window = form_->palette().color(QPalette::Window);
        const int row = (inkTop + inkBottom) / 2;
        int outlineLeft = 0;
        while (outlineLeft < inkLeft && drawn.pixelColor(outlineLeft, row) == window)
            ++outlineLeft;
        int outlineRight = drawn.width() - 1;
        while (outlineRight > inkRight && drawn.pixelColor(outlineRight, row) == window)
            --outlineRight;
        const QString where = u"%1: ink %2..%3, outline %4..%5, margin %6"_s.arg(button->objectName())
                                  .arg(inkLeft)
                                  .arg(inkRight)
                                  .arg(outlineLeft)
                                  .arg(outlineRight)
                                  .arg(margin);
        QVERIFY2(inkLeft - outlineLeft - 1 >= margin, qPrintable(where));
        QVERIFY2(outlineRight - inkRight - 1 >= margin, qPrintable(where));
    }
}

// A font of the designed widths ("Liberation Sans" here, one of the fonts
// the window asks for where the designed one is missing), at the designed
// height, gives the designed window: 437 x 200.
void MainWindowTest::designedWidthsKeepTheDesignedSize()
{
    VERIFY_EXPECTED_FONT();
    const QString family = QFontInfo(form_->font()).family();
    if (family != u"Liberation Sans"_s && family != u"Arimo"_s && family != u"Arial"_s) {
        const QString why = u"the window font, "_s + family + u", has widths of its own"_s;
        QTest::qSkip(qPrintable(why), __FILE__, __LINE__);
        return;
    }
    QCOMPARE(QFontMetrics(form_->font(), form_.get()).size(Qt::TextSingleLine, u"0"_s).height(), 13);
    QCOMPARE(form_->size(), QSize(437, 200));
}

// Where "MS Sans Serif" is a bitmap font (on Windows; here Wine's copy of
// it, Debian: fonts-wine), a scalable font of its widths stands in: Qt
// would show the bitmap font in its 10-point size, with a 16-pixel line.
void MainWindowTest::bitmapDesignFontIsPassedOver()
{
    const QString designed = u"MS Sans Serif"_s;
    int added = -1;
    if (!QFontDatabase::hasFamily(designed))
        added = QFontDatabase::addApplicationFont(u"/usr/share/wine/fonts/sserife.fon"_s);
    const auto removal = qScopeGuard([added] {
        if (added >= 0)
            QFontDatabase::removeApplicationFont(added);
    });
    if (!QFontDatabase::hasFamily(designed) || QFontDatabase::isSmoothlyScalable(designed)) {
        QTest::qSkip("no bitmap MS Sans Serif here (Debian: fonts-wine)", __FILE__, __LINE__);
        return;
    }

    const QFont font = radixo::DesignFont();
    QVERIFY2(font.family() != designed, qPrintable(font.family()));
    QVERIFY2(QFontDatabase::isSmoothlyScalable(font.family()), qPrintable(font.family()));
}

void MainWindowTest::tabOrderIsRound_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");

    const QStringList forward{u"Edit1"_s, u"Button2"_s, u"Button3"_s, u"Button4"_s, u"Edit3"_s, u"Edit5"_s,
                              u"Edit7"_s, u"Button5"_s, u"Edit9"_s, u"Edit2"_s, u"Edit4"_s, u"Edit6"_s,
                              u"Edit8"_s, u"Edit10"_s, u"BitBtn1"_s, u"Button1"_s};
    QStringList backward{forward.rbegin() + 1, forward.rend()};
    backward << u"Button1"_s;
    QTest::newRow("Tab from Button1 round to Button1") << false << forward;
    QTest::newRow("Shift+Tab from Button1 round the other way") << true << backward;
}

void MainWindowTest::tabOrderIsRound()
{
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);

    form_->Button1->setFocus();
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, visited);
}

void MainWindowTest::focusSelects_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("selected");

    QTest::newRow("Tab into an input selects all") << u"Button1"_s << u"tab"_s << u"Edit1"_s << true;
    QTest::newRow("Shift+Tab into an input selects all") << u"Edit2"_s << u"backtab"_s << u"Edit9"_s << true;
    QTest::newRow("Tab into a result selects all") << u"Edit9"_s << u"tab"_s << u"Edit2"_s << true;
    QTest::newRow("focus from code selects all") << u"Button1"_s << u"code"_s << u"Edit3"_s << true;
    QTest::newRow("focus from code into a result selects all") << u"Button1"_s << u"code"_s << u"Edit8"_s << true;
    QTest::newRow("a click in an input places the caret") << u"Button1"_s << u"click"_s << u"Edit5"_s << false;
    QTest::newRow("a click in a result places the caret") << u"Button1"_s << u"click"_s << u"Edit4"_s << false;
}

void MainWindowTest::focusSelects()
{
    QFETCH(QString, from);
    QFETCH(QString, how);
    QFETCH(QString, target);
    QFETCH(bool, selected);

    // The inputs first: a conversion rewrites the results.
    for (QLineEdit *edit : Edits())
        if (!edit->isReadOnly())
            edit->setText(u"1010"_s);
    for (QLineEdit *edit : Edits())
        if (edit->isReadOnly())
            edit->setText(u"1010"_s);
    auto *edit = Control<QLineEdit>(target);
    QVERIFY(edit != nullptr);
    edit->setCursorPosition(0);
    Control(from)->setFocus();
    QVERIFY(!edit->hasSelectedText());

    if (how == u"tab")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else if (how == u"backtab")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == u"code")
        edit->setFocus();
    else
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));

    QCOMPARE(QApplication::focusWidget(), edit);
    if (selected) {
        QCOMPARE(edit->selectedText(), u"1010"_s);
    } else {
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), edit->text().size()); // clicked right of the text
    }
}

void MainWindowTest::edit7ShowsCapitals_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("converts");

    QTest::newRow("typed ab shows AB") << u"Edit7"_s << u"type"_s << u"ab"_s << u"AB"_s << true;
    QTest::newRow("typed digits and letters mixed") << u"Edit7"_s << u"type"_s << u"1fA0e"_s << u"1FA0E"_s
                                                    << true;
    QTest::newRow("pasted ff shows FF") << u"Edit7"_s << u"paste"_s << u"ff"_s << u"FF"_s << true;
    QTest::newRow("assigned from code") << u"Edit7"_s << u"assign"_s << u"7f"_s << u"7F"_s << true;
    // No hexadecimal digits: the handler sees the capitals, then empties
    // the input as wrong input.
    QTest::newRow("letters beyond ASCII reach the handler as capitals")
        << u"Edit7"_s << u"assign"_s << u"\u00E4\u00FF"_s << u"\u00C4\u0178"_s << false;
    QTest::newRow("sharp s has no single capital and reaches the handler as it is")
        << u"Edit7"_s << u"assign"_s << u"a\u00DFb"_s << u"A\u00DFB"_s << false;
    QTest::newRow("the text input keeps small letters") << u"Edit9"_s << u"type"_s << u"ab"_s << u"ab"_s
                                                        << true;
    QTest::newRow("the decimal input passes small letters on as typed, then is emptied")
        << u"Edit1"_s << u"paste"_s << u"ff"_s << u"ff"_s << false;
}

// The change handler only ever sees the text as shown: never the small
// letters, never twice.
void MainWindowTest::edit7ShowsCapitals()
{
    QFETCH(QString, edit);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(bool, converts);

    auto *field = Control<QLineEdit>(edit);
    field->setFocus();
    QSignalSpy changes(field, &QLineEdit::textChanged);
    if (how == u"type") {
        QTest::keyClicks(field, input);
    } else if (how == u"paste") {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        field->setText(input);
    }

    if (converts) {
        QCOMPARE(field->text(), shown);
    } else {
        QCOMPARE(field->text(), QString());
        // The handler empties the input as wrong input: inside that same
        // change for a text assigned from code, so that the spy records the
        // nested change first, and right after it for a key or a paste, once
        // the input has taken the key in.
        QVERIFY(changes.removeOne(QList<QVariant>{QString()}));
    }
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toString(), shown);
    for (const QList<QVariant> &change : changes)
        QVERIFY2(shown.startsWith(change.at(0).toString()), qPrintable(change.at(0).toString()));
    if (how != u"type")
        QCOMPARE(changes.size(), 1);
}

void MainWindowTest::assigningRunsChangeHandler_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<int>("runs");

    QTest::newRow("a different text runs it once") << u"Edit1"_s << u"6"_s << u"66"_s << 1;
    QTest::newRow("the same text runs nothing") << u"Edit1"_s << u"66"_s << u"66"_s << 0;
    QTest::newRow("emptying runs it once") << u"Edit3"_s << u"101"_s << QString() << 1;
    QTest::newRow("emptying an empty input runs nothing") << u"Edit5"_s << QString() << QString() << 0;
    QTest::newRow("the text input too") << u"Edit9"_s << u"a"_s << u"ab"_s << 1;
}

// Assigning a text from code raises the change event exactly as typing does,
// and the handler has run when the assignment returns.
void MainWindowTest::assigningRunsChangeHandler()
{
    QFETCH(QString, edit);
    QFETCH(QString, before);
    QFETCH(QString, assigned);
    QFETCH(int, runs);

    auto *field = Control<QLineEdit>(edit);
    field->setText(before);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    field->setText(assigned);
    QCOMPARE(changes.size(), runs);
}

// A handler that assigns to another input, or empties its own after a
// failure, runs that input's handler inside itself, to its end, before its
// own next step.
void MainWindowTest::changeHandlerRunsNested()
{
    QStringList log;
    connect(form_->Edit3, &QLineEdit::textChanged, form_.get(), [&](const QString &text) {
        if (text.isEmpty()) {
            log << u"Edit3 stops at once"_s;
            return;
        }
        log << u"Edit3 begins with "_s + text;
        form_->Edit1->setText(u"5"_s);
        form_->Edit3->setText(QString());
        log << u"Edit3 ends"_s;
    });
    connect(form_->Edit1, &QLineEdit::textChanged, form_.get(),
            [&](const QString &text) { log << u"Edit1 runs with "_s + text; });
    form_->Edit3->setText(u"1"_s);
    QCOMPARE(log, (QStringList{u"Edit3 begins with 1"_s, u"Edit1 runs with 5"_s, u"Edit3 stops at once"_s,
                               u"Edit3 ends"_s}));
}

void MainWindowTest::noLengthLimit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("length");

    QTest::newRow("a text input of 100000 characters from code") << u"Edit9"_s << u"assign"_s << 100000;
    QTest::newRow("a binary listing nine characters per character")
        << u"Edit4"_s << u"assign"_s << 9 * 100000;
    QTest::newRow("assigning beyond 32767 characters to a number input") << u"Edit1"_s << u"assign"_s << 40000;
    QTest::newRow("typing the 32768th character") << u"Edit3"_s << u"type"_s << 32768;
}

// Qt cuts a line edit at 32767 characters by default; here the change
// handler gets the whole text (and a number input then fails it as too
// long). Edit9's limit and the number inputs' refusal of overlong pastes
// are the window's own, tested with the conversions.
void MainWindowTest::noLengthLimit()
{
    QFETCH(QString, edit);
    QFETCH(QString, how);
    QFETCH(int, length);

    auto *field = Control<QLineEdit>(edit);
    QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
    const QString text(length, u'1');
    field->setFocus();
    QSignalSpy changes(field, &QLineEdit::textChanged);
    if (how == u"assign") {
        field->setText(text);
    } else {
        {
            const QSignalBlocker quiet(field);
            field->setText(text.left(length - 1));
        }
        field->end(false);
        QTest::keyClick(field, '1');
    }
    // The handler may have emptied the input as too long: inside that change
    // when the text was assigned, right after it when the key was typed.
    QList<qsizetype> lengths;
    for (const QList<QVariant> &change : changes)
        lengths << change.at(0).toString().size();
    QVERIFY2(lengths.contains(length), qPrintable(QString::number(lengths.size())));
}

void MainWindowTest::hintRule_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("setHint");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shown");

    QTest::newRow("an input shows its hint") << u"Edit1"_s << false << QString() << u"Input decimal"_s;
    QTest::newRow("the text input shows its hint")
        << u"Edit9"_s << false << QString() << u"Input short text or character"_s;
    QTest::newRow("a result shows its designed hint")
        << u"Edit4"_s << false << QString() << u"Result binary"_s + kResultHint;
    QTest::newRow("the ASCII result shows its designed hint")
        << u"Edit10"_s << false << QString() << u"Result in ASCII (max. 255 char)"_s + kResultHint;
    QTest::newRow("the status line shows its hint") << u"Panel1"_s << false << QString() << u"Click for about box"_s;
    QTest::newRow("the close button shows its hint") << u"BitBtn1"_s << false << QString() << u"Close application"_s;
    QTest::newRow("between the results the group box's German hint")
        << u"GroupBox2"_s << false << QString() << kGermanHint;
    QTest::newRow("a mode button shows none, as its group box has none")
        << u"Button1"_s << false << QString() << QString();
    QTest::newRow("between the inputs nothing") << u"GroupBox1"_s << false << QString() << QString();
    QTest::newRow("only the part before the first bar") << u"Edit2"_s << true << u"66|6|x"_s << u"66"_s;
    QTest::newRow("an empty part before the bar shows nothing, not the parent's either")
        << u"Edit2"_s << true << u"|B"_s << QString();
    QTest::newRow("a lone bar, the character 124, shows nothing") << u"Edit10"_s << true << u"|"_s << QString();
    QTest::newRow("a result without a hint shows its group box's")
        << u"Edit8"_s << true << QString() << kGermanHint;
    QTest::newRow("a result's own text with its leading blank")
        << u"Edit10"_s << true << u" Unable to show this as ASCII!"_s << u" Unable to show this as ASCII!"_s;
    QTest::newRow("a text that looks like markup shows as typed")
        << u"Edit10"_s << true << u"<b>A</b>"_s << u"<b>A</b>"_s;
}

// Through the path Qt takes when the pointer has rested: a ToolTip help
// event at the deepest widget under the pointer.
void MainWindowTest::hintRule()
{
    QFETCH(QString, control);
    QFETCH(bool, setHint);
    QFETCH(QString, hint);
    QFETCH(QString, shown);

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QWidget *widget = Control(control);
    QVERIFY(widget != nullptr);
    if (setHint)
        widget->setToolTip(hint);
    // For a group box, a point left of its edits and buttons.
    const QPoint at = qobject_cast<QGroupBox *>(widget) ? QPoint(3, widget->height() / 2) : widget->rect().center();
    QWidget *target = widget->childAt(at) != nullptr ? widget->childAt(at) : widget;
    QCOMPARE(target, widget);

    // Qt asks the widget under the pointer how long to wait and, once a hint
    // showed, how long moving on brings the next at once.
    QCOMPARE(target->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, target), 500);
    QCOMPARE(target->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, target), 2500);

    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    if (shown.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownTip(), shown);
    }
}

void MainWindowTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("Form1") << u"Form1"_s << u"Radixo  V1.4 from 25.05.1999"_s
                           << u"Radixo bin, octal, hex and decimal."_s;
    QTest::newRow("GroupBox1") << u"GroupBox1"_s << u"Input"_s << u"The five inputs with their mode buttons"_s;
    QTest::newRow("Button1") << u"Button1"_s << u"Decimal"_s << u"Conversion decimal to ..."_s;
    QTest::newRow("Button2") << u"Button2"_s << u"Binary"_s << u"Conversion binary to ..."_s;
    QTest::newRow("Button3") << u"Button3"_s << u"Octal"_s << u"Conversion octal to ..."_s;
    QTest::newRow("Button4") << u"Button4"_s << u"Hex"_s << u"Conversion hexadecimal to ..."_s;
    QTest::newRow("Button5") << u"Button5"_s << u"ASCII"_s << u"ASCII-character to ..."_s;
    QTest::newRow("Edit1") << u"Edit1"_s << u"Input decimal"_s << u"Input decimal"_s;
    QTest::newRow("Edit3") << u"Edit3"_s << u"Input binary"_s << u"Input binary"_s;
    QTest::newRow("Edit5") << u"Edit5"_s << u"Input octal"_s << u"Input octal"_s;
    QTest::newRow("Edit7") << u"Edit7"_s << u"Input hexadecimal"_s << u"Input hexadecimal"_s;
    QTest::newRow("Edit9") << u"Edit9"_s << u"Input short text or character"_s << u"Input short text or character"_s;
    QTest::newRow("GroupBox2") << u"GroupBox2"_s << u"Result"_s << kGermanHint;
    QTest::newRow("Edit2") << u"Edit2"_s << u"Result decimal"_s << u"Result decimal"_s + kResultHint;
    QTest::newRow("Edit4") << u"Edit4"_s << u"Result binary"_s << u"Result binary"_s + kResultHint;
    QTest::newRow("Edit6") << u"Edit6"_s << u"Result octal"_s << u"Result octal"_s + kResultHint;
    QTest::newRow("Edit8") << u"Edit8"_s << u"Result hexadecimal"_s << u"Result hexadecimal"_s + kResultHint;
    QTest::newRow("Edit10") << u"Edit10"_s << u"Result in ASCII"_s
                            << u"Result in ASCII (max. 255 char)"_s + kResultHint;
    QTest::newRow("BitBtn1") << u"BitBtn1"_s << u"Schlie\u00DFen"_s << u"Close application"_s;
    QTest::newRow("Panel1 is named by its text") << u"Panel1"_s << u" Please enter values in input fields."_s
                                                 << u"Click for about box"_s;
}

// What a screen reader reads, and it keeps reading it when a result's hint
// becomes the result.
void MainWindowTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget *widget = Control(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    widget->setToolTip(u"255"_s);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void MainWindowTest::doubleClickCopies_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    const QString before = u"held before"_s;
    QTest::newRow("the ASCII result with its leading blank")
        << u"Edit10"_s << u" Unable to show this as ASCII!"_s << u" Unable to show this as ASCII!"_s;
    QTest::newRow("the decimal result") << u"Edit2"_s << u"255"_s << u"255"_s;
    QTest::newRow("the binary result") << u"Edit4"_s << u"11111111"_s << u"11111111"_s;
    QTest::newRow("a text listing, all its codes") << u"Edit6"_s << u"141.40.142."_s << u"141.40.142."_s;
    QTest::newRow("a text of several words, all of them") << u"Edit10"_s << u"a b c"_s << u"a b c"_s;
    QTest::newRow("an empty result leaves the clipboard as it was") << u"Edit8"_s << QString() << before;
    QTest::newRow("an input copies nothing") << u"Edit1"_s << u"123 456"_s << before;
    QTest::newRow("the text input copies nothing") << u"Edit9"_s << u"abc"_s << before;
}

void MainWindowTest::doubleClickCopies()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    auto *field = Control<QLineEdit>(edit);
    field->setText(text);
    QApplication::clipboard()->setText(u"held before"_s);
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(6, field->height() / 2));

    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(QApplication::focusWidget(), field);
    if (field->isReadOnly() && !text.isEmpty())
        QCOMPARE(field->selectedText(), text);
}

void MainWindowTest::aboutBox_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Enter closes it") << int(Qt::Key_Return);
    QTest::newRow("Esc closes it") << int(Qt::Key_Escape);
    QTest::newRow("its close box closes it") << 0;
}

void MainWindowTest::aboutBox()
{
    QFETCH(int, key);

    form_->Edit3->setText(u"1010"_s);
    form_->Edit3->setFocus();
    QApplication::clipboard()->clear();

    SeenBox seen;
    HandleBoxWhenShown(&seen, [key](QMessageBox *box) {
        if (key == 0)
            box->close();
        else
            QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key(key));
    });
    QTest::mouseClick(form_->Panel1, Qt::LeftButton, Qt::NoModifier, QPoint(20, form_->Panel1->height() / 2));

    QVERIFY2(seen.seen, "no about box appeared");
    QCOMPARE(seen.title, u"Informationen"_s);
    const QString maker = QStringLiteral(RADIXO_MAKER_NAME);
    const QString phone = QStringLiteral(RADIXO_MAKER_PHONE);
    const QString message = u"Radixo bin, octal, hex and decimal.\nVersion V1.4 from 25.05.1999\n\n\n"_s + maker +
                            u"\nphone "_s + phone;
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QVERIFY(seen.okIsDefault);
    QVERIFY(seen.okIsEscape);
    QVERIFY(seen.buttonCentred);
    QVERIFY(seen.active);
    QVERIFY(seen.modal);
    QVERIFY2((seen.centre - seen.screenCentre).manhattanLength() <= 2, "not centred on the screen");

    const QString rule = u"---------------------------\n"_s;
    QCOMPARE(seen.copied, rule + u"Informationen\n"_s + rule + message + u'\n' + rule + u"OK   \n"_s + rule);

    QVERIFY(seen.closed);
    QCOMPARE(seen.clicked, u"OK"_s);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window is back, once active again (the window manager's
    // doing) with the focus where it was and the text still selected.
    QVERIFY(form_->isVisible());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Edit3);
    QCOMPARE(form_->Edit3->selectedText(), u"1010"_s);
}

void MainWindowTest::closing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<char>("character");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("typed");

    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("S on a focused mode button closes") << u"Button3"_s << 0 << 's' << none << true << QString();
    QTest::newRow("capital S on a mode button closes") << u"Button1"_s << 0 << 'S' << int(Qt::ShiftModifier)
                                                       << true << QString();
    QTest::newRow("S on the close button itself closes") << u"BitBtn1"_s << 0 << 's' << none << true << QString();
    QTest::newRow("another letter on a button does nothing") << u"Button5"_s << 0 << 'x' << none << false
                                                             << QString();
    QTest::newRow("S in an input is typed") << u"Edit9"_s << 0 << 's' << none << false << u"s"_s;
    QTest::newRow("capital S in an input is typed") << u"Edit9"_s << 0 << 'S' << int(Qt::ShiftModifier)
                                                    << false << u"S"_s;
    QTest::newRow("S in a result is neither typed nor closes") << u"Edit2"_s << 0 << 's' << none << false
                                                               << QString();
    QTest::newRow("Alt+S in an input closes") << u"Edit9"_s << int(Qt::Key_S) << '\0' << alt << true << QString();
    QTest::newRow("Alt+S on a mode button closes") << u"Button2"_s << int(Qt::Key_S) << '\0' << alt << true
                                                   << QString();
    QTest::newRow("Enter on the close button closes") << u"BitBtn1"_s << int(Qt::Key_Return) << '\0' << none
                                                      << true << QString();
    QTest::newRow("a click on the close button closes") << u"BitBtn1"_s << -1 << '\0' << none << true << QString();
}

// Closing the window is the end of the program: the key or click, given
// inside the application's event loop, makes that loop return.
void MainWindowTest::closing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(char, character);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(QString, typed);

    QWidget *widget = Control(focus);
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);

    const auto press = [widget, key, character, modifiers] {
        const auto mods = Qt::KeyboardModifiers(modifiers);
        if (key == -1)
            QTest::mouseClick(widget, Qt::LeftButton);
        else if (key == 0)
            QTest::keyClick(widget, character, mods);
        else
            QTest::keyClick(widget, Qt::Key(key), mods);
    };

    if (!closes) {
        press();
        // A press of the close button shows at once; there was none.
        QVERIFY(!form_->BitBtn1->isDown());
        QVERIFY(form_->isVisible());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            QCOMPARE(edit->text(), typed);
        return;
    }

    QTimer safetyNet; // ends a loop that would otherwise never return
    safetyNet.setSingleShot(true);
    connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(10000);
    QTimer::singleShot(0, form_.get(), press);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
}

void MainWindowTest::keysWithAlt_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    const int alt = Qt::AltModifier;
    // Windows reports AltGr as Ctrl+Alt until it has seen the AltGr key
    // itself, then as the group switch; X11 reports no modifier at all.
    const int altGr = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("Alt+D in the decimal input") << u"Edit1"_s << u"12"_s << int(Qt::Key_D) << alt << u"d"_s
                                                << u"12"_s;
    QTest::newRow("Alt+1 in the binary input") << u"Edit3"_s << u"101"_s << int(Qt::Key_1) << alt << u"1"_s
                                               << u"101"_s;
    QTest::newRow("Alt+7 in the octal input") << u"Edit5"_s << u"17"_s << int(Qt::Key_7) << alt << u"7"_s
                                              << u"17"_s;
    QTest::newRow("Alt+B, a hexadecimal digit, in the hexadecimal input")
        << u"Edit7"_s << u"12"_s << int(Qt::Key_B) << alt << u"b"_s << u"12"_s;
    QTest::newRow("Alt+X in the text input") << u"Edit9"_s << u"ab"_s << int(Qt::Key_X) << alt << u"x"_s
                                             << u"ab"_s;
    QTest::newRow("Alt+Shift+D in the text input")
        << u"Edit9"_s << u"ab"_s << int(Qt::Key_D) << int(Qt::AltModifier | Qt::ShiftModifier) << u"D"_s
        << u"ab"_s;
    QTest::newRow("Alt with a key beyond ASCII in the text input")
        << u"Edit9"_s << u"ab"_s << int(Qt::Key_Adiaeresis) << alt << u"\u00E4"_s << u"ab"_s;
    QTest::newRow("AltGr+Q as Ctrl+Alt types @") << u"Edit9"_s << u"ab"_s << int(Qt::Key_Q) << altGr << u"@"_s
                                                 << u"ab@"_s;
    QTest::newRow("AltGr+E as Ctrl+Alt types the euro sign")
        << u"Edit9"_s << QString() << int(Qt::Key_E) << altGr << u"\u20AC"_s << u"\u20AC"_s;
    QTest::newRow("AltGr+7 as Ctrl+Alt types {") << u"Edit9"_s << QString() << int(Qt::Key_7) << altGr << u"{"_s
                                                 << u"{"_s;
    QTest::newRow("AltGr+sharp s as Ctrl+Alt types a backslash")
        << u"Edit9"_s << QString() << int(Qt::Key_ssharp) << altGr << u"\\"_s << u"\\"_s;
    QTest::newRow("AltGr+Q as the group switch types @")
        << u"Edit9"_s << QString() << int(Qt::Key_Q) << int(Qt::GroupSwitchModifier) << u"@"_s << u"@"_s;
    QTest::newRow("AltGr+Q with no modifier, as from X11, types @")
        << u"Edit9"_s << QString() << int(Qt::Key_At) << int(Qt::NoModifier) << u"@"_s << u"@"_s;
    QTest::newRow("Ctrl+Alt+2 as AltGr types a digit into a number input")
        << u"Edit1"_s << u"1"_s << int(Qt::Key_2) << altGr << u"2"_s << u"12"_s;
    // Where Alt+Backspace is the platform's undo (Windows), it still undoes.
    if (QKeySequence::keyBindings(QKeySequence::Undo).contains(QKeySequence(Qt::ALT | Qt::Key_Backspace))) {
        QTest::newRow("Alt+Backspace still undoes the typing") << u"Edit9"_s << u"ab"_s << int(Qt::Key_Backspace)
                                                               << alt << u"\b"_s << QString();
    }
}

// A key with Alt alone held is a mnemonic or a menu key, never text: the
// input keeps its text, and the status line what it said. AltGr still
// types.
void MainWindowTest::keysWithAlt()
{
    QFETCH(QString, input);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);

    auto *edit = Control<QLineEdit>(input);
    edit->setFocus();
    QTest::keyClicks(edit, before);
    QCOMPARE(edit->text(), before);
    const QString status = form_->Panel1->text();
    const QString decimal = form_->Edit2->text();

    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QVERIFY(form_->isVisible());
    QCOMPARE(edit->text(), after);
    if (after == before) {
        QCOMPARE(form_->Panel1->text(), status);
        QCOMPARE(form_->Edit2->text(), decimal);
    } else if (after.isEmpty()) {
        return; // an emptied input leaves the results as they were
    } else if (input == u"Edit9") {
        QCOMPARE(form_->Edit10->text(), after);
    } else {
        QCOMPARE(form_->Edit2->text(), after);
    }
}

void MainWindowTest::composedCharactersType_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");

    QTest::newRow("an input method's commit string") << u"Edit9"_s << u"commit"_s << u"a\u00E9"_s;
    QTest::newRow("dead acute, then e, through an input method") << u"Edit9"_s << u"dead key"_s
                                                                 << u"a\u00E9"_s;
    QTest::newRow("a compose sequence delivered as one character") << u"Edit9"_s << u"compose"_s
                                                                   << u"a\u00E9"_s;
    QTest::newRow("an input method's digit in the decimal input") << u"Edit1"_s << u"digit"_s << u"15"_s;
}

// Characters that an input method, a dead key or a compose sequence makes
// are typed as they come.
void MainWindowTest::composedCharactersType()
{
    QFETCH(QString, input);
    QFETCH(QString, how);
    QFETCH(QString, after);

    auto *edit = Control<QLineEdit>(input);
    edit->setFocus();
    QTest::keyClicks(edit, input == u"Edit9" ? u"a"_s : u"1"_s);

    const auto commit = [edit](const QString &preedit, const QString &committed) {
        QInputMethodEvent event(preedit, {});
        if (!committed.isEmpty())
            event.setCommitString(committed);
        QApplication::sendEvent(edit, &event);
    };
    if (how == u"commit") {
        commit(QString(), u"\u00E9"_s);
    } else if (how == u"dead key") {
        commit(u"\u00B4"_s, QString());
        commit(QString(), u"\u00E9"_s);
    } else if (how == u"compose") {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Multi_key, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, u"\u00E9"_s, Qt::NoModifier);
    } else {
        commit(QString(), u"5"_s);
    }

    QCOMPARE(edit->text(), after);
    QCOMPARE(input == u"Edit9" ? form_->Edit10->text() : form_->Edit2->text(), after);
}

namespace {

// Shows control's hint as Qt does once the pointer has rested on it.
bool ShowTipOf(QWidget *control)
{
    const QPoint at = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible();
}

} // namespace

void MainWindowTest::keyHidesTip_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hides");

    QTest::newRow("a digit typed into another input hides it") << u"Edit1"_s << int(Qt::Key_5) << u"5"_s << true;
    QTest::newRow("a key in the result under the pointer hides it") << u"Edit2"_s << int(Qt::Key_X) << u"x"_s
                                                                    << true;
    QTest::newRow("a cursor key hides it") << u"Edit2"_s << int(Qt::Key_Left) << QString() << true;
    QTest::newRow("a dead key hides it") << u"Edit1"_s << int(Qt::Key_Dead_Acute) << QString() << true;
    QTest::newRow("a function key hides it") << u"Edit3"_s << int(Qt::Key_F5) << QString() << true;
    QTest::newRow("Tab hides it") << u"Edit1"_s << int(Qt::Key_Tab) << QString() << true;
    QTest::newRow("a key on a button hides it") << u"Button2"_s << int(Qt::Key_Space) << u" "_s << true;
    QTest::newRow("Shift alone keeps it") << u"Edit1"_s << int(Qt::Key_Shift) << QString() << false;
    QTest::newRow("Ctrl alone keeps it") << u"Edit1"_s << int(Qt::Key_Control) << QString() << false;
    QTest::newRow("Alt alone keeps it") << u"Edit1"_s << int(Qt::Key_Alt) << QString() << false;
    QTest::newRow("AltGr alone keeps it") << u"Edit1"_s << int(Qt::Key_AltGr) << QString() << false;
    QTest::newRow("Caps Lock keeps it") << u"Edit1"_s << int(Qt::Key_CapsLock) << QString() << false;
}

// The pointer rests on Edit2 while the keyboard works elsewhere: the old
// result's tooltip must not stay over the next row.
void MainWindowTest::keyHidesTip()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, hides);

    form_->Edit1->setText(u"65"_s);
    QWidget *focused = Control(focus);
    focused->setFocus();
    QVERIFY(ShowTipOf(form_->Edit2));
    QCOMPARE(ShownTip(), u"65"_s);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &press);
    QCOMPARE(QToolTip::isVisible(), !hides);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused, &release);
}

// A tip that has shown its 2500 ms stays away while the pointer stays; once
// the pointer has left and come back, it shows again. A tip hidden by a key
// comes back with the next rest of the pointer.
void MainWindowTest::expiredTipStaysAway()
{
    form_->Edit1->setText(u"65"_s);
    QLineEdit *result = form_->Edit4;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(ShowTipOf(result));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 2300, qPrintable(QString::number(clock.elapsed())));

    // The pointer moves a little and rests again on the same result.
    QVERIFY(!ShowTipOf(result));
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(!ShowTipOf(result));

    // On to the next result and its tip shows; back, and Edit4's shows.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(result, &leave);
    QVERIFY(ShowTipOf(form_->Edit6));
    QCOMPARE(ShownTip(), u"101"_s);
    QEvent leaveNext(QEvent::Leave);
    QApplication::sendEvent(form_->Edit6, &leaveNext);
    QVERIFY(ShowTipOf(result));
    QCOMPARE(ShownTip(), u"01000001"_s);

    // Hidden by a key, not expired: the next rest brings it back.
    QTest::keyClick(form_->Edit1, Qt::Key_End);
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(ShowTipOf(result));
}

// Qt's own texts come from its German translation when it is installed, as
// the program loads it at start-up. On Windows the program carries it, and
// so does this test.
void MainWindowTest::toolkitTextsAreGerman()
{
#ifndef Q_OS_WIN
    const QString translation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s;
    if (!QFile::exists(translation)) {
        QTest::qSkip("Qt's German translation (qt6-translations-l10n) is not installed", __FILE__, __LINE__);
        return;
    }
#endif
    QVERIFY(radixo::LoadToolkitTranslation());

    form_->Edit1->setText(u"12"_s);
    form_->Edit1->setFocus();
    QStringList enabled;
    const QStringList entries = OpenContextMenuAndTriggerAll(form_->Edit9, &enabled);
    QCOMPARE(entries.mid(0, 7), (QStringList{u"&R\u00FCckg\u00E4ngig"_s, u"Wieder&herstellen"_s,
                                             u"&Ausschneiden"_s, u"&Kopieren"_s, u"Einf&\u00FCgen"_s,
                                             u"L\u00F6schen"_s, u"Alles ausw\u00E4hlen"_s}));
}

void MainWindowTest::resultsCannotBeAltered_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("an input-method commit string") << u"commit"_s;
    QTest::newRow("a commit string replacing the text before the caret") << u"replace"_s;
    QTest::newRow("a preedit string") << u"preedit"_s;
    QTest::newRow("dead acute, then e as the composed character") << u"dead key"_s;
    QTest::newRow("a compose sequence delivered as one character") << u"compose"_s;
    QTest::newRow("a letter") << u"letter"_s;
    QTest::newRow("Backspace and Delete") << u"erase"_s;
    QTest::newRow("Ctrl+V, Ctrl+X, Ctrl+Z, Shift+Insert") << u"edit keys"_s;
    QTest::newRow("a dropped text") << u"drop"_s;
}

// Edit2 shows "65." and has the focus with its text selected, as after a
// click or a double-click; whatever arrives, it still shows "65." and copies
// it.
void MainWindowTest::resultsCannotBeAltered()
{
    QFETCH(QString, how);

    form_->Edit9->setText(u"A"_s);
    QLineEdit *result = form_->Edit2;
    QCOMPARE(result->text(), u"65."_s);
    result->setFocus();
    result->end(false);
    QApplication::clipboard()->setText(u"pasted"_s);

    QVERIFY(!result->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!result->inputMethodQuery(Qt::ImEnabled).toBool());
    QVERIFY(!result->acceptDrops());

    const auto key = [result](int code, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(result, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(result, &release);
    };
    if (how == u"commit" || how == u"replace" || how == u"preedit") {
        QInputMethodEvent event(how == u"preedit" ? u"\u00B4"_s : QString(), {});
        if (how == u"commit")
            event.setCommitString(u"\u00E9"_s);
        else if (how == u"replace")
            event.setCommitString(u"x"_s, -2, 2);
        QApplication::sendEvent(result, &event);
    } else if (how == u"dead key") {
        key(Qt::Key_Dead_Acute, QString());
        key(Qt::Key_E, u"\u00E9"_s);
    } else if (how == u"compose") {
        key(Qt::Key_Multi_key, QString());
        key(Qt::Key_unknown, u"\u00E9"_s);
    } else if (how == u"letter") {
        key(Qt::Key_E, u"e"_s);
    } else if (how == u"erase") {
        key(Qt::Key_Backspace, QString());
        result->home(false);
        key(Qt::Key_Delete, QString());
    } else if (how == u"edit keys") {
        result->selectAll();
        key(Qt::Key_V, QString(), Qt::ControlModifier);
        key(Qt::Key_X, QString(), Qt::ControlModifier);
        key(Qt::Key_Z, QString(), Qt::ControlModifier);
        key(Qt::Key_Insert, QString(), Qt::ShiftModifier);
    } else {
        QMimeData data;
        data.setText(u"dropped"_s);
        const QPoint at(4, result->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(result, &enter);
        QVERIFY(!enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(result, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(result, &drop);
    }

    QCOMPARE(result->text(), u"65."_s);
    // Selecting and copying stay.
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"65."_s);
}

void MainWindowTest::resultContextMenu_data()
{
    QTest::addColumn<QString>("edit");

    for (const char *name : {"Edit2", "Edit4", "Edit6", "Edit8", "Edit10"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A result's context menu offers copying and selecting only; triggering
// every entry it offers copies the selection, selects all and leaves the
// text as it was.
void MainWindowTest::resultContextMenu()
{
    QFETCH(QString, edit);

    form_->Edit9->setText(u"Abc"_s);
    auto *result = Control<QLineEdit>(edit);
    const QString before = result->text();
    result->setFocus();
    result->setSelection(0, 2);
    QApplication::clipboard()->setText(u"held before"_s);

    QStringList enabled;
    const QStringList entries = OpenContextMenuAndTriggerAll(result, &enabled);
    QVERIFY(!entries.isEmpty());
    const QString copy = QApplication::translate("QLineEdit", "&Copy");
    const QString selectAll = QApplication::translate("QLineEdit", "Select All");
    QCOMPARE(enabled, (QStringList{copy, selectAll}));
    for (const QString &entry : entries)
        QVERIFY2(entry == copy || entry == selectAll, qPrintable(entry));
    QCOMPARE(result->text(), before);
    QCOMPARE(QApplication::clipboard()->text(), before.left(2));
    QCOMPARE(result->selectedText(), before);
}

void MainWindowTest::resultsStandApart_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileRunning");

    const QPalette fusion = std::unique_ptr<QStyle>(QStyleFactory::create(u"Fusion"_s))->standardPalette();
    QTest::newRow("light, Fusion's own") << fusion << false;
    QTest::newRow("light, white window, as high contrast black on white")
        << Palette(Qt::white, Qt::white, Qt::black) << false;
    QTest::newRow("dark, Fusion dark") << Palette(QColor(53, 53, 53), QColor(42, 42, 42), Qt::white) << false;
    QTest::newRow("dark, as the results and inputs once matched")
        << Palette(QColor(59, 59, 62), QColor(61, 61, 61), QColor(0xfc, 0xfc, 0xfc)) << false;
    QTest::newRow("dark, bluish") << Palette(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29),
                                             QColor(0xef, 0xf0, 0xf1))
                                  << false;
    QTest::newRow("high contrast, white on black") << Palette(Qt::black, Qt::black, Qt::white) << false;
    QTest::newRow("high contrast, yellow on black") << Palette(Qt::black, Qt::black, Qt::yellow) << false;
    QTest::newRow("the desktop turns dark while the window is open")
        << Palette(QColor(53, 53, 53), QColor(42, 42, 42), Qt::white) << true;
}

// The results stand apart from the inputs, with readable text: a contrast of
// at least 1.25 between the two backgrounds, at least 4.5 for the text.
void MainWindowTest::resultsStandApart()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, whileRunning);

    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    UsePalette(palette, whileRunning);
    if (QTest::currentTestFailed())
        return;
    QApplication::processEvents();

    for (const QLineEdit *result : {form_->Edit2, form_->Edit4, form_->Edit6, form_->Edit8, form_->Edit10}) {
        const QColor background = result->palette().color(QPalette::Base);
        const QColor text = result->palette().color(QPalette::Text);
        for (const QLineEdit *input : {form_->Edit1, form_->Edit3, form_->Edit5, form_->Edit7, form_->Edit9}) {
            const QColor inputBackground = input->palette().color(QPalette::Base);
            QCOMPARE(inputBackground, palette.color(QPalette::Base));
            QVERIFY2(Contrast(background, inputBackground) >= 1.25,
                     qPrintable(background.name() + u" beside "_s + inputBackground.name()));
        }
        QVERIFY2(Contrast(text, background) >= 4.5, qPrintable(text.name() + u" on "_s + background.name()));
    }
}

void MainWindowTest::outlinesStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileRunning");
    QTest::addColumn<bool>("light");

    const QPalette fusion = std::unique_ptr<QStyle>(QStyleFactory::create(u"Fusion"_s))->standardPalette();
    QTest::newRow("light, Fusion's own") << fusion << false << true;
    QTest::newRow("light, white window, as high contrast black on white")
        << Palette(Qt::white, Qt::white, Qt::black) << false << true;
    QTest::newRow("dark, Fusion dark") << Palette(QColor(53, 53, 53), QColor(42, 42, 42), Qt::white) << false
                                       << false;
    QTest::newRow("dark, as the results and inputs once matched")
        << Palette(QColor(59, 59, 62), QColor(61, 61, 61), QColor(0xfc, 0xfc, 0xfc)) << false << false;
    QTest::newRow("dark, bluish") << Palette(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29),
                                             QColor(0xef, 0xf0, 0xf1))
                                  << false << false;
    QTest::newRow("high contrast, white on black") << Palette(Qt::black, Qt::black, Qt::white) << false << false;
    QTest::newRow("high contrast, yellow on black") << Palette(Qt::black, Qt::black, Qt::yellow) << false << false;
    QTest::newRow("high contrast, white on black, every 3D role black")
        << HighContrast(Qt::black, Qt::white) << false << false;
    QTest::newRow("high contrast, black on white, every 3D role white")
        << HighContrast(Qt::white, Qt::black) << false << false;
    QTest::newRow("the desktop turns high contrast while the window is open")
        << HighContrast(Qt::black, Qt::white) << true << false;
    QTest::newRow("the desktop turns dark while the window is open")
        << Palette(QColor(53, 53, 53), QColor(42, 42, 42), Qt::white) << true << false;
}

// The outlines of the edits, the group boxes and the status line stand out
// against the window at least 3 : 1, the least contrast the accessibility
// guidelines ask of a control's boundary, also round the edit that has the
// focus. In a light palette they grow no darker than the designed sunken
// edge's grey.
void MainWindowTest::outlinesStandOut()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, whileRunning);
    QFETCH(bool, light);

    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    UsePalette(palette, whileRunning);
    if (QTest::currentTestFailed())
        return;
    QApplication::processEvents();

    // The window shows the palette's button face, left of the group boxes.
    const QColor window = palette.color(QPalette::Button);
    form_->BitBtn1->setFocus();
    const QImage unfocused = form_->grab().toImage();
    QCOMPARE(unfocused.pixelColor(2, form_->height() / 2), window);

    const double designedEdge = Contrast(QColor(0x80, 0x80, 0x80), window);
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             form_->Edit1, form_->Edit3, form_->Edit5, form_->Edit7, form_->Edit9, form_->Edit2, form_->Edit4,
             form_->Edit6, form_->Edit8, form_->Edit10, form_->GroupBox1, form_->GroupBox2, form_->Panel1}) {
        const double contrast = OutlineContrast(unfocused, control, window);
        const QString seen = u"%1: %2"_s.arg(control->objectName()).arg(contrast);
        QVERIFY2(contrast >= 3.0, qPrintable(seen));
        if (light)
            QVERIFY2(contrast <= designedEdge + 0.01, qPrintable(seen));
    }

    form_->Edit1->setFocus();
    const double focused = OutlineContrast(form_->grab().toImage(), form_->Edit1, window);
    QVERIFY2(focused >= 3.0, qPrintable(u"Edit1 with the focus: %1"_s.arg(focused)));
}

// The window's background is the palette's button face, also after the
// palette has changed while the window is open, and its group boxes'
// frames and its results' backgrounds are those of a window opened with
// the new palette. The window opens with a palette whose face is not its
// window colour, and each switch goes to a face that is neither the one
// before nor the new window colour: a window that kept the background it
// opened with shows the old face, one that took the window colour shows
// that.
void MainWindowTest::windowFollowsPalette()
{
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    const QPalette classic = Faced(QColor(0xe8, 0xe8, 0xe8), QColor(0xd4, 0xd0, 0xc8), Qt::white, Qt::black);
    const QPalette dark = Faced(QColor(0x30, 0x30, 0x30), QColor(0x4a, 0x4a, 0x50), QColor(0x24, 0x24, 0x24),
                                QColor(0xf0, 0xf0, 0xf0));
    // Only the inputs' background changes, which the results' own
    // background is worked out from.
    QPalette darkerBase = dark;
    darkerBase.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    UsePalette(classic, false);
    if (QTest::currentTestFailed())
        return;
    for (const QPalette &palette : {classic, dark, darkerBase, HighContrast(Qt::white, Qt::black), before}) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
        const QColor face = palette.color(QPalette::Button);
        QCOMPARE(form_->palette().color(QPalette::Window), face);
        // Left of the group boxes and between the status line and the close
        // button, the window's own background shows.
        const QImage shown = form_->grab().toImage();
        QCOMPARE(shown.pixelColor(2, form_->height() / 2), face);
        const int between = (form_->Panel1->geometry().right() + form_->BitBtn1->geometry().left()) / 2;
        QCOMPARE(shown.pixelColor(between, form_->Panel1->geometry().center().y()), face);

        // The group boxes' frames are drawn in the new palette's outline, as
        // in a window opened with it: the same pixels on each side.
        TForm1 fresh;
        for (const auto result : {&TForm1::Edit2, &TForm1::Edit4, &TForm1::Edit6, &TForm1::Edit8, &TForm1::Edit10})
            QCOMPARE((form_.get()->*result)->palette().color(QPalette::Base),
                     (fresh.*result)->palette().color(QPalette::Base));
        const QImage opened = fresh.grab().toImage();
        for (const QGroupBox *box : {form_->GroupBox1, form_->GroupBox2}) {
            const QRect r = box->geometry();
            const int top = r.top() + box->fontMetrics().height() / 2;
            const int x = r.left() + r.width() * 3 / 4;
            const int y = r.top() + r.height() * 3 / 4;
            for (const QPoint at : {QPoint(x, top), QPoint(x, r.bottom()), QPoint(r.left(), y), QPoint(r.right(), y)})
                QVERIFY2(shown.pixelColor(at) == opened.pixelColor(at),
                         qPrintable(u"%1 at %2,%3: %4, opened with the palette %5"_s.arg(box->objectName())
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(shown.pixelColor(at).name(), opened.pixelColor(at).name())));
        }
    }
}

// A screen reader hears the status line as a status bar, named by its text,
// and hears each new text. Qt sends accessibility events only where a
// screen reader can listen (the accessibility bus of a desktop session,
// Windows, macOS), not offscreen; there only the role and the name are
// checked. The test main_window_screen_reader runs this on such a bus.
void MainWindowTest::statusLineIsAnnounced()
{
    static QList<QPair<QObject *, QAccessible::Event>> events;
    events.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        events.append({event->object(), event->type()});
    });
    const auto uninstall = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });

    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(form_->Panel1);
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->role(), QAccessible::StatusBar);

    // Qt switches accessibility on once it has found the bus.
    const bool onBus = qEnvironmentVariableIsSet("RADIXO_SCREEN_READER_BUS");
    if (onBus)
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no screen reader's bus found", 10000);

    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, 'x');
    QCOMPARE(form_->Panel1->text(), u" Wrong input or this value is too big!"_s);
    QCOMPARE(panel->text(QAccessible::Name), u" Wrong input or this value is too big!"_s);
    if (!onBus && !QAccessible::isActive()) {
        QTest::qSkip("no screen reader listens offscreen: the name-change event is not checked", __FILE__,
                     __LINE__);
        return;
    }
    // Heard once, not twice.
    const QPair<QObject *, QAccessible::Event> changed{form_->Panel1, QAccessible::NameChanged};
    QCOMPARE(events.count(changed), 1);

    // The same text again is no news.
    events.clear();
    QTest::keyClick(form_->Edit1, 'y');
    QCOMPARE(events.count(changed), 0);
}

namespace {

// The texts a screen reader is told of the status line: the name at each
// name-change event, caught where Qt hands the events to the platform's
// accessibility bridge, and handed on to the bridge, which turns them into
// the signals on a screen reader's bus. Qt sends them only while such a
// bridge is active (on a desktop session's accessibility bus, on Windows or
// macOS), never offscreen.
class HeardTexts {
public:
    explicit HeardTexts(QWidget *panel)
    {
        panel_ = panel;
        heard_.clear();
        QAccessible::installUpdateHandler(&Hear);
    }
    ~HeardTexts()
    {
        QAccessible::installUpdateHandler(nullptr);
        panel_ = nullptr;
    }
    HeardTexts(const HeardTexts &) = delete;
    HeardTexts &operator=(const HeardTexts &) = delete;

    QStringList Heard() const { return heard_; }

private:
    static void Hear(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::NameChanged && event->object() == panel_)
            heard_ << event->accessibleInterface()->text(QAccessible::Name);
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&Hear);
    }

    static inline QObject *panel_ = nullptr;
    static inline QStringList heard_;
};

// Whether a key's release has reached the control.
class KeyArrival : public QObject {
public:
    explicit KeyArrival(QObject *control) : control_(control) { control->installEventFilter(this); }
    ~KeyArrival() override { control_->removeEventFilter(this); }
    KeyArrival(const KeyArrival &) = delete;
    KeyArrival &operator=(const KeyArrival &) = delete;

    bool released = false;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            released = true;
        return false;
    }

private:
    QObject *control_;
};

const QString kWarning = u" Some kind of rounding takes place if more than 18 digits entered!"_s;
const QString kDecimalText = u" Enter decimal (0..9) ..."_s;
const QString kOctalText = u" Enter octal (0..7) ..."_s;
const QString kAsciiText = u" Enter one or more ASCII-character ..."_s;
const QString kWrongInput = u" Wrong input or this value is too big!"_s;

} // namespace

void MainWindowTest::statusLineHeardOncePerChange_data()
{
    QTest::addColumn<QString>("input");  // holds `held` before
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("shown");  // the status line before
    QTest::addColumn<QString>("target"); // the control the user acts on
    QTest::addColumn<int>("key");        // typed into target; 0: target clicked
    QTest::addColumn<QStringList>("heard");

    const QString twenty(20, u'1');
    const QString nineteen(19, u'1');
    const QString longest(TForm1::kLongestText, u'a');
    const QStringList nothing;

    // The warning path: the handler sets its success text, then the warning.
    QTest::newRow("a further digit while the warning stands")
        << u"Edit1"_s << twenty << kWarning << u"Edit1"_s << int('1') << nothing;
    QTest::newRow("the 20th digit brings the warning")
        << u"Edit1"_s << nineteen << kDecimalText << u"Edit1"_s << int('1') << QStringList{kWarning};
    QTest::newRow("deleting the 20th digit ends the warning")
        << u"Edit1"_s << twenty << kWarning << u"Edit1"_s << int(Qt::Key_Backspace) << QStringList{kDecimalText};
    QTest::newRow("a further hex digit while the warning stands")
        << u"Edit7"_s << u"FFFFFFFFFFFFFFFF"_s << kWarning << u"Edit7"_s << int('F') << nothing;

    // The mode buttons: their own text, then the handler's.
    QTest::newRow("mode button, 20 digits, the warning standing")
        << u"Edit1"_s << twenty << kWarning << u"Button1"_s << 0 << nothing;
    QTest::newRow("mode button, 20 digits, another input's text standing")
        << u"Edit1"_s << twenty << kOctalText << u"Button1"_s << 0 << QStringList{kWarning};
    QTest::newRow("mode button, a short number")
        << u"Edit1"_s << u"12"_s << kDecimalText << u"Button1"_s << 0 << nothing;
    QTest::newRow("mode button, its input empty")
        << u"Edit3"_s << QString() << kDecimalText << u"Button2"_s << 0 << QStringList{u" Conversion binary to ..."_s};
    QTest::newRow("ASCII button, a text")
        << u"Edit9"_s << u"AB"_s << kAsciiText << u"Button5"_s << 0 << nothing;

    // The success path.
    QTest::newRow("a digit, the same text")
        << u"Edit1"_s << u"12"_s << kDecimalText << u"Edit1"_s << int('3') << nothing;
    QTest::newRow("a digit into another input")
        << u"Edit5"_s << u"1"_s << kDecimalText << u"Edit5"_s << int('7') << QStringList{kOctalText};
    QTest::newRow("a character of text")
        << u"Edit9"_s << u"AB"_s << kDecimalText << u"Edit9"_s << int('C') << QStringList{kAsciiText};

    // Wrong input: the message, and the input emptied, whose handler stops.
    QTest::newRow("a wrong digit")
        << u"Edit1"_s << u"12"_s << kDecimalText << u"Edit1"_s << int('a') << QStringList{kWrongInput};
    QTest::newRow("a wrong digit after a wrong digit")
        << u"Edit1"_s << QString() << kWrongInput << u"Edit1"_s << int('a') << nothing;

    // The text that Edit9 refuses.
    QTest::newRow("Edit9 too long")
        << u"Edit9"_s << longest << kAsciiText << u"Edit9"_s << int('a') << QStringList{TForm1::TooLongText()};
    QTest::newRow("Edit9 too long again")
        << u"Edit9"_s << longest << TForm1::TooLongText() << u"Edit9"_s << int('a') << nothing;
}

// A screen reader hears the status line once for each user action that
// leaves another text there than before, and not at all for one that
// leaves the same text, however many texts the handlers set on the way.
void MainWindowTest::statusLineHeardOncePerChange()
{
    QFETCH(QString, input);
    QFETCH(QString, held);
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(QStringList, heard);

    // Qt switches accessibility on once it has found the bus.
    const bool onBus = qEnvironmentVariableIsSet("RADIXO_SCREEN_READER_BUS");
    if (onBus)
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no screen reader's bus found", 10000);
    if (!QAccessible::isActive()) {
        QTest::qSkip("no screen reader listens offscreen: main_window_screen_reader runs this on a bus",
                     __FILE__, __LINE__);
        return;
    }

#ifdef RADIXO_SCREEN_READER_BUS_TEST
    // On the bus, also how often the screen reader is told there. The
    // bridge sends name changes once the registry has told it of the
    // listener.
    std::unique_ptr<ScreenReaderBus> ear;
    if (onBus) {
        ear = std::make_unique<ScreenReaderBus>();
        QVERIFY2(ear->Error().isEmpty(), qPrintable(ear->Error()));
        ear->Follow(form_->Panel1);
        int waiting = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                form_->Panel1->setText(u" waiting for the screen reader %1"_s.arg(++waiting));
                return ear->Told() > 0;
            }(),
            "the bridge sends no name changes to the bus", 10000);
    }
#endif

    auto *edit = Control<QLineEdit>(input);
    edit->setText(held);
    form_->Panel1->setText(shown);
    QWidget *control = Control(target);
    control->setFocus();
    if (auto *targetEdit = qobject_cast<QLineEdit *>(control))
        targetEdit->end(false);
#ifdef RADIXO_SCREEN_READER_BUS_TEST
    if (ear) {
        QTest::qWait(200); // what the setting up sent has arrived
        ear->Forget();
    }
#endif

    HeardTexts listener(form_->Panel1);
    if (key == 0) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        // Where a screen reader listens to the keyboard, the bridge holds a
        // key back until the screen reader has let it pass.
        KeyArrival arrival(control);
        if (key < 0x80)
            QTest::keyClick(control, static_cast<char>(key));
        else
            QTest::keyClick(control, Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(arrival.released, 5000);
    }
    const QString left = form_->Panel1->text();
#ifdef RADIXO_SCREEN_READER_BUS_TEST
    if (ear) {
        // Whatever the bus brings within a while after the last expected.
        if (QTest::qWaitFor([&] { return ear->Told() >= heard.size(); }, 5000))
            QTest::qWait(300);
        QCOMPARE(ear->Told(), heard.size());
    }
#endif
    QCOMPARE(listener.Heard(), heard);
    if (!heard.isEmpty())
        QCOMPARE(heard.last(), left);
    else
        QCOMPARE(left, shown);
}

void MainWindowTest::f1OpensAboutBox_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("from an input") << u"Edit1"_s;
    QTest::newRow("from a result") << u"Edit8"_s;
    QTest::newRow("from a mode button") << u"Button3"_s;
    QTest::newRow("from the close button") << u"BitBtn1"_s;
}

void MainWindowTest::f1OpensAboutBox()
{
    QFETCH(QString, focus);

    QWidget *widget = Control(focus);
    widget->setFocus();
    SeenBox seen;
    HandleBoxWhenShown(&seen, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QTest::keyClick(widget, Qt::Key_F1);
    QVERIFY2(seen.seen, "no about box appeared");
    QCOMPARE(seen.title, u"Informationen"_s);
    QVERIFY(seen.closed);
    QVERIFY(form_->isVisible());
}

void MainWindowTest::aboutBoxWrapsAtHalfTheScreen_data()
{
    QTest::addColumn<int>("lineWidth"); // as a share of half the screen, in per cent
    QTest::addColumn<bool>("wraps");

    QTest::newRow("a short line") << 20 << false;
    QTest::newRow("a line wider than Qt's own 500 pixels") << 70 << false;
    QTest::newRow("a line just narrower than half the screen") << 95 << false;
    QTest::newRow("a line wider than half the screen") << 130 << true;
}

// A line wraps only where it would be wider than half the screen.
void MainWindowTest::aboutBoxWrapsAtHalfTheScreen()
{
    QFETCH(int, lineWidth);
    QFETCH(bool, wraps);

    const int half = form_->screen()->geometry().width() / 2;
    QVERIFY2(half * 7 / 10 > 500, "the screen is too narrow for this test");
    const QFontMetrics metrics(QApplication::font("QMessageLabel"));
    QString line;
    while (metrics.horizontalAdvance(line + u" maker"_s) < half * lineWidth / 100)
        line += u" maker"_s;
    const QString message = u"Radixo bin, octal, hex and decimal.\n\n"_s + line.trimmed();

    int labelWidth = 0;
    int labelHeight = 0;
    int lineHeight = 0;
    std::function<void()> measure = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            QTimer::singleShot(10, form_.get(), measure);
            return;
        }
        if (const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
            labelWidth = label->width();
            labelHeight = label->height();
            lineHeight = QFontMetrics(label->font()).lineSpacing();
        }
        box->accept();
    };
    QTimer::singleShot(10, form_.get(), measure);
    radixo::ShowInformation(form_.get(), message);

    QVERIFY(lineHeight > 0);
    QVERIFY2(labelWidth <= half, qPrintable(QString::number(labelWidth)));
    const int lines = (labelHeight + lineHeight / 2) / lineHeight;
    QCOMPARE(lines > 3, wraps);
    if (!wraps)
        QVERIFY2(labelWidth >= metrics.horizontalAdvance(line.trimmed()), qPrintable(QString::number(labelWidth)));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
