// One keystroke, end to end through a real X server: from the key press,
// typed by XTest as the server's keyboard would type it, to the last damage
// of the window (the last drawing the server was asked to do for it),
// watched with XDamage by a second client in a thread of its own. Beside
// it, the baseline: plain QLineEdits and a plain QLabel at the same places,
// in the same font, whose input, taking the same key, is given the very
// texts the window ends with. Window and baseline take turns round by
// round. Prints the medians and their ratio, and per keystroke the damage
// rectangles, the X requests the program sent and its paint passes (each
// pass paints what is waiting and flushes it to the server once).
//
// A keystroke is the key's press and its release sent at once, as a quick
// typist's reach the program: both are often read in one go. The window and
// the baseline are separate top-level windows, one above the other; each
// round gives the focus to the one measured.
//
// Run by hand: bench/window_x11_bench.sh (starts Xvfb and runs the bench
// preset's build).
#include "bench/input_texts.h"
#include "bench/x11_keys.h"
#include "main_window/main_window.h"
#include "main_window/status_line_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using radixo::bench::RandomDigits;
using radixo::bench::RandomText;
using radixo::bench::XKeys;

constexpr int kDefaultRounds = 41;
constexpr int kWarmUp = 2;
constexpr int kQuietMs = 30;

// What the window shows: the input, the five results, the status line.
using Texts = std::array<QString, 7>;

Texts Snapshot(const QLineEdit *input, const TForm1 &form)
{
    return {input->text(), form.Edit2->text(), form.Edit4->text(), form.Edit6->text(),
            form.Edit8->text(), form.Edit10->text(), form.Panel1->text()};
}

// Plain line edits at the places, sizes and font of the window's edits, and
// a plain label for its status line. A change of the input being measured
// gives the results and the label the texts of `after`.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(const TForm1 &form)
    {
        setFont(form.font());
        setFixedSize(form.size());
        const std::array<QLineEdit *, 10> designed = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                     form.Edit5, form.Edit6, form.Edit7, form.Edit8,
                                                     form.Edit9, form.Edit10};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i] = new QLineEdit(this);
            edits[i]->setMaxLength(std::numeric_limits<int>::max());
            edits[i]->setGeometry(QRect(designed[i]->mapTo(&form, QPoint(0, 0)), designed[i]->size()));
            if (i % 2 == 1)
                edits[i]->setReadOnly(true);
        }
        status = new QLabel(this);
        status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->setGeometry(QRect(form.Panel1->mapTo(&form, QPoint(0, 0)), form.Panel1->size()));
        for (std::size_t i = 0; i < edits.size(); i += 2) {
            connect(edits[i], &QLineEdit::textChanged, this, [this] {
                if (!answering)
                    return;
                Show(after, false);
            });
        }
    }

    // The results and the label; the input too where withInput.
    void Show(const Texts &texts, bool withInput)
    {
        if (withInput)
            edits[input]->setText(texts[0]);
        const std::array<std::size_t, 5> results = {1, 3, 5, 7, 9};
        for (std::size_t i = 0; i < results.size(); ++i) {
            edits[results[i]]->setText(texts[i + 1]);
            edits[results[i]]->setCursorPosition(0);
        }
        status->setText(texts[6]);
    }

    std::array<QLineEdit *, 10> edits{}; // inputs 0, 2, 4, 6, 8; results 1, 3, 5, 7, 9
    QLabel *status = nullptr;
    std::size_t input = 0;
    Texts after;
    bool answering = false;
};

// Counts the program's paint passes: each begins with an update request to
// a window, and counts where it paints anything.
class PassCount : public QObject {
public:
    int passes = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            inPass_ = true;
            painted_ = false;
        } else if (event->type() == QEvent::Paint) {
            ++paints;
            if (inPass_ && !painted_) {
                painted_ = true;
                ++passes;
            }
        }
        return false;
    }

private:
    bool inPass_ = false;
    bool painted_ = false;
};

// The sequence number of the next request the program sends to the X
// server: the difference of two is the number of requests in between, plus
// the one that asked.
unsigned NextRequest()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return 0;
    return xcb_no_operation(x11->connection()).sequence;
}

void InGuiThread(const std::function<void()> &work)
{
    QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Case {
    QString name;
    std::function<QLineEdit *(TForm1 &)> input;
    std::size_t plainIndex;
    QString full;
    const char *keysym;
};

struct Tally {
    std::vector<double> ms;
    std::vector<double> damages;
    std::vector<double> requests;
    std::vector<double> passes;
};

struct Row {
    QString name;
    Tally window;
    Tally plain;
};

// One round for one of the two: the texts from before the key, the focus
// in the input with the caret at its end, everything drawn; then the
// keystroke.
void Round(XKeys &keys, unsigned long xWindow, const std::function<void()> &prepare, PassCount &count,
           const char *keysym, Tally *tally)
{
    unsigned before = 0;
    InGuiThread([&] {
        prepare();
        QTest::qWait(20);
        count.passes = 0;
        count.paints = 0;
        before = NextRequest();
    });
    keys.Settle(xWindow, kQuietMs);
    const XKeys::Outcome typed = keys.Type(xWindow, keysym, kQuietMs);
    unsigned after = 0;
    int passes = 0;
    InGuiThread([&] {
        after = NextRequest();
        passes = count.passes;
    });
    if (tally == nullptr)
        return;
    tally->ms.push_back(typed.ms);
    tally->damages.push_back(typed.damages);
    tally->requests.push_back(static_cast<double>(after - before - 1));
    tally->passes.push_back(passes);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // window_x11_bench [rounds [the cases whose names contain this]]
    const QStringList arguments = QApplication::arguments();
    const int rounds = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : kDefaultRounds;
    const QString only = arguments.size() > 2 ? arguments[2] : QString();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "window_x11_bench runs on an X server (QT_QPA_PLATFORM=xcb), not on %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }

    TForm1 form;
    form.move(0, 0);
    PlainWindow plain(form);
    plain.move(0, form.frameGeometry().height() + 40);
    plain.show();
    PassCount count;
    app.installEventFilter(&count);
    QTest::qWait(200);

    std::vector<Case> cases;
    const struct {
        QLineEdit *TForm1::*edit;
        std::size_t plainIndex;
        int base;
        int limit;
        const char *name;
        const char *keysym;
    } numberInputs[] = {
        {&TForm1::Edit1, 0, 10, 4932, "Edit1 decimal", "1"},
        {&TForm1::Edit3, 2, 2, 16383, "Edit3 binary", "1"},
        {&TForm1::Edit5, 4, 8, 5461, "Edit5 octal", "1"},
        {&TForm1::Edit7, 6, 16, 4095, "Edit7 hex", "f"},
    };
    for (const auto &in : numberInputs) {
        for (const int length : {20, 1000, in.limit}) {
            QString full = RandomDigits(in.base, length - 1) + QString::fromLatin1(in.keysym).toUpper();
            cases.push_back({QStringLiteral("%1, %2 chars").arg(QLatin1String(in.name)).arg(length),
                             [edit = in.edit](TForm1 &f) { return f.*edit; }, in.plainIndex, full, in.keysym});
        }
    }
    for (const int length : {20, 1000, TForm1::kLongestText}) {
        cases.push_back({QStringLiteral("Edit9 text, %1 chars").arg(length),
                         [](TForm1 &f) { return f.Edit9; }, 8, RandomText(length - 1) + QLatin1Char('x'), "x"});
    }

    cases.erase(std::remove_if(cases.begin(), cases.end(), [&](const Case &c) { return !c.name.contains(only); }),
                cases.end());

    std::vector<Row> rows;
    std::thread driver([&] {
        XKeys keys(nullptr);
        if (!keys.Error().empty()) {
            std::fprintf(stderr, "window_x11_bench: %s\n", keys.Error().c_str());
            InGuiThread([] { QApplication::exit(1); });
            return;
        }
        unsigned long formWindow = 0;
        unsigned long plainWindow = 0;
        InGuiThread([&] {
            formWindow = form.winId();
            plainWindow = plain.winId();
        });
        keys.Watch(formWindow);
        keys.Watch(plainWindow);

        for (const Case &c : cases) {
            Row row;
            row.name = c.name;
            const QString before = c.full.left(c.full.size() - 1);
            Texts shownBefore;
            Texts shownAfter;
            InGuiThread([&] {
                QLineEdit *input = c.input(form);
                input->setText(c.full);
                shownAfter = Snapshot(input, form);
                input->setText(before);
                shownBefore = Snapshot(input, form);
                shownAfter[0] = shownBefore[0]; // the plain input takes the key itself
            });
            const auto prepareWindow = [&] {
                QLineEdit *input = c.input(form);
                input->setText(before);
                form.activateWindow();
                input->setFocus();
                input->end(false);
                if (!QTest::qWaitFor([&] { return form.isActiveWindow() && input->hasFocus(); }, 2000))
                    std::fprintf(stderr, "%s: the window did not get the focus\n", qPrintable(c.name));
            };
            const auto preparePlain = [&] {
                plain.answering = false;
                plain.input = c.plainIndex;
                plain.after = shownAfter;
                plain.Show(shownBefore, true);
                plain.answering = true;
                QLineEdit *input = plain.edits[c.plainIndex];
                plain.activateWindow();
                input->setFocus();
                input->end(false);
                if (!QTest::qWaitFor([&] { return plain.isActiveWindow() && input->hasFocus(); }, 2000))
                    std::fprintf(stderr, "%s: the baseline did not get the focus\n", qPrintable(c.name));
            };
            for (int round = 0; round < kWarmUp + rounds; ++round) {
                const bool counted = round >= kWarmUp;
                Round(keys, formWindow, prepareWindow, count, c.keysym, counted ? &row.window : nullptr);
                Round(keys, plainWindow, preparePlain, count, c.keysym, counted ? &row.plain : nullptr);
            }
            bool taken = false;
            InGuiThread([&] {
                // The plain input keeps a small hex letter small.
                taken = c.input(form)->text() == c.full &&
                        plain.edits[c.plainIndex]->text().compare(c.full, Qt::CaseInsensitive) == 0;
            });
            if (!taken)
                std::fprintf(stderr, "%s: the keystroke was not taken as expected\n", qPrintable(c.name));
            rows.push_back(std::move(row));
            std::fprintf(stderr, "%s done\n", qPrintable(c.name));
        }
        InGuiThread([] { QApplication::exit(0); });
    });
    const int status = QApplication::exec();
    driver.join();
    if (status != 0)
        return status;

    std::printf("%-26s %10s %10s %7s   %-17s %-17s\n", "keystroke at", "radixo ms", "plain ms", "ratio",
                "radixo dmg/req/pass", "plain dmg/req/pass");
    for (const Row &row : rows) {
        const double ms = Median(row.window.ms);
        const double baseline = Median(row.plain.ms);
        const auto counts = [](const Tally &t) {
            return QStringLiteral("%1/%2/%3").arg(Median(t.damages)).arg(Median(t.requests)).arg(Median(t.passes));
        };
        std::printf("%-26s %10.3f %10.3f %6.2fx   %-17s %-17s\n", qPrintable(row.name), ms, baseline, ms / baseline,
                    qPrintable(counts(row.window)), qPrintable(counts(row.plain)));
    }
    std::printf("(dmg/req/pass: damage rectangles, X requests and paint passes of a keystroke, medians)\n");
    return 0;
}
