// One keystroke into each number input, and a long paste into the text
// input, timed from the key event to the painted window; beside each, the
// baseline of assigning the same final texts to plain line edits of the same
// size and painting them. Prints the medians and their ratio.
//
// Then what sets and checks Edit9's length limit: a keystroke into Edit9 at
// lengths around and beyond it (the limit lifted for the measurement), with
// the process's peak memory; and pastes of 1 MB and 10 MB into Edit9 and
// Edit1, each in a process of its own, timed until the window answers again
// (the paste handled, the window painted, a posted event delivered), with
// the process's peak memory before and after.
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench/window_bench
#include "bench/input_texts.h"
#include "main_window/main_window.h"
#include "main_window/status_line_p.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using radixo::bench::RandomDigits;
using radixo::bench::RandomText;

constexpr int kRuns = 41;

// Paints what is waiting to be painted in window, at once, as the event
// loop does when it delivers the window's update request. Both the window
// and the baseline are measured to this point.
void PaintPending(QWidget &window)
{
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(&window, &request);
}

// Paints all of window and leaves nothing pending: the start of each run.
void PaintAll(QWidget &window)
{
    window.repaint();
    PaintPending(window);
}

// One measured step and the untimed step that sets the scene for it.
struct Step {
    std::function<void()> prepare;
    std::function<void()> timed;
};

double Milliseconds(const Step &step)
{
    step.prepare();
    QElapsedTimer clock;
    clock.start();
    step.timed();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The medians of a and b, run in turns so that both see the same machine;
// the first two turns warm caches and fonts and are not counted.
std::pair<double, double> Medians(const Step &a, const Step &b)
{
    std::vector<double> timesA;
    std::vector<double> timesB;
    for (int run = 0; run < kRuns + 2; ++run) {
        const double ta = Milliseconds(a);
        const double tb = Milliseconds(b);
        if (run >= 2) {
            timesA.push_back(ta);
            timesB.push_back(tb);
        }
    }
    return {Median(timesA), Median(timesB)};
}

// Plain line edits at the places, sizes and font of the window's edits, and
// a plain label for its status line, with nothing connected.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(const TForm1 &form)
    {
        setFont(form.font());
        resize(form.size());
        const std::array<QLineEdit *, 10> designed = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                     form.Edit5, form.Edit6, form.Edit7, form.Edit8,
                                                     form.Edit9, form.Edit10};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i] = new QLineEdit(this);
            edits[i]->setMaxLength(std::numeric_limits<int>::max());
            edits[i]->setGeometry(QRect(designed[i]->mapTo(&form, QPoint(0, 0)), designed[i]->size()));
        }
        status = new QLabel(this);
        status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->setGeometry(QRect(form.Panel1->mapTo(&form, QPoint(0, 0)), form.Panel1->size()));
    }
    // inputs 0, 2, 4, 6, 8; results 1, 3, 5, 7, 9
    std::array<QLineEdit *, 10> edits{};
    QLabel *status = nullptr;
};

struct Row {
    QString name;
    double handler = 0;
    double baseline = 0;
};

// The texts the window shows: the input, the five results, the status line.
using Texts = std::array<QString, 7>;

Texts Snapshot(QLineEdit *input, const TForm1 &form)
{
    return {input->text(), form.Edit2->text(), form.Edit4->text(), form.Edit6->text(),
            form.Edit8->text(), form.Edit10->text(), form.Panel1->text()};
}

// Assigning the texts the window ended with to the plain edits, from the
// texts it started with, and painting them.
Step Baseline(PlainWindow &plain, std::size_t inputIndex, const Texts &before, const Texts &after)
{
    const std::array<std::size_t, 6> fields = {inputIndex, 1, 3, 5, 7, 9};
    const auto show = [&plain, fields](const Texts &texts) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            plain.edits[fields[i]]->setText(texts[i]);
        plain.status->setText(texts[6]);
    };
    return {[show, before, &plain] {
                show(before);
                PaintAll(plain);
            },
            [show, after, &plain] {
                show(after);
                PaintPending(plain);
            }};
}

// The process's peak resident memory so far, in MB.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Delivers what is pending, then waits until an event posted now has been
// delivered: the window answers the user again.
void WaitUntilAnswering()
{
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    while (!answered)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// A keystroke into Edit9 after length - 1 characters, its median time to the
// painted window over a few runs, and the peak memory after them. The
// validator is taken away so that lengths beyond the limit can be measured.
void MeasureEdit9Lengths(TForm1 &form)
{
    form.Edit9->setValidator(nullptr);
    std::printf("\n%-28s %12s %12s\n", "Edit9 keystroke at", "ms", "peak MB");
    for (const int length : {1000, 2000, 5000, 10000, 20000, 50000, 100000}) {
        const QString full = RandomText(length);
        const QString before = full.left(length - 1);
        const Step keystroke{[&] {
                                 form.Edit9->setText(before);
                                 form.Edit9->setFocus();
                                 form.Edit9->end(false);
                                 PaintAll(form);
                             },
                             [&] {
                                 QTest::keyClick(form.Edit9, 'x');
                                 PaintPending(form);
                             }};
        std::vector<double> times;
        for (int run = 0; run < 7; ++run)
            times.push_back(Milliseconds(keystroke));
        std::printf("%-28s %12.1f %12.0f\n", qPrintable(QStringLiteral("%1 chars").arg(length)), Median(times),
                    PeakMegabytes());
    }
}

// One paste into a fresh window, as "--paste EditN bytes": prints the time
// until the window answers and the peak memory before and after.
int PasteOnce(const QString &editName, qsizetype length)
{
    TForm1 form;
    auto *edit = form.findChild<QLineEdit *>(editName);
    if (edit == nullptr)
        return 1;
    const QString text = editName == QLatin1String("Edit9") ? RandomText(static_cast<int>(length))
                                                             : RandomDigits(10, static_cast<int>(length));
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    PaintAll(form);
    WaitUntilAnswering();
    const double before = PeakMegabytes();

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    PaintPending(form);
    WaitUntilAnswering();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("%.1f %.0f %.0f %lld\n", ms, before, PeakMegabytes(), static_cast<long long>(edit->text().size()));
    return 0;
}

void MeasurePastes(const QString &program)
{
    std::printf("\n%-28s %12s %12s %12s %12s\n", "paste", "answers ms", "MB before", "peak MB", "chars kept");
    for (const char *editName : {"Edit9", "Edit1"}) {
        for (const qsizetype length : {qsizetype(1) << 20, qsizetype(10) << 20}) {
            QProcess child;
            child.start(program, {QStringLiteral("--paste"), QLatin1String(editName), QString::number(length)});
            child.waitForFinished(300000);
            const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
            const QString name = QStringLiteral("%1, %2 MB").arg(QLatin1String(editName)).arg(length >> 20);
            if (figures.size() < 4) {
                std::printf("%-28s failed (exit %d)\n", qPrintable(name), child.exitCode());
                continue;
            }
            std::printf("%-28s %12s %12s %12s %12s\n", qPrintable(name), qPrintable(figures[0]),
                        qPrintable(figures[1]), qPrintable(figures[2]), qPrintable(figures[3].trimmed()));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--paste"))
        return PasteOnce(QString::fromLatin1(argv[2]), QString::fromLatin1(argv[3]).toLongLong());

    TForm1 form;
    PlainWindow plain(form);
    plain.show();
    QApplication::processEvents();

    struct Input {
        QLineEdit *edit;
        std::size_t plainIndex;
        int base;
        int limit;
        const char *name;
    };
    const std::vector<Input> inputs = {
        {form.Edit1, 0, 10, 4932, "Edit1 decimal"},
        {form.Edit3, 2, 2, 16383, "Edit3 binary"},
        {form.Edit5, 4, 8, 5461, "Edit5 octal"},
        {form.Edit7, 6, 16, 4095, "Edit7 hex"},
    };

    std::vector<Row> rows;
    for (const Input &in : inputs) {
        for (const int length : {20, 1000, in.limit}) {
            const QString full = RandomDigits(in.base, length);
            const QString before = full.left(length - 1);
            const char last = full.back().toLatin1();

            in.edit->setText(before);
            const Texts shownBefore = Snapshot(in.edit, form);
            const Step keystroke{[&] {
                                     in.edit->setText(before);
                                     in.edit->setFocus();
                                     in.edit->end(false);
                                     PaintAll(form);
                                 },
                                 [&] {
                                     QTest::keyClick(in.edit, last);
                                     PaintPending(form);
                                 }};
            Row row;
            row.name = QStringLiteral("%1, %2 chars").arg(QLatin1String(in.name)).arg(length);
            Milliseconds(keystroke);
            if (in.edit->text() != full)
                std::fprintf(stderr, "%s: the keystroke was not taken\n", qPrintable(row.name));
            const Step baseline = Baseline(plain, in.plainIndex, shownBefore, Snapshot(in.edit, form));
            std::tie(row.handler, row.baseline) = Medians(keystroke, baseline);
            rows.push_back(row);
        }
    }

    {
        const QString text = RandomText(TForm1::kLongestText);
        QApplication::clipboard()->setText(text);
        form.Edit9->clear();
        const Texts shownBefore = Snapshot(form.Edit9, form);
        const Step paste{[&] {
                             form.Edit9->clear();
                             // The results still show the last paste; start
                             // from the texts the baseline starts from.
                             const std::array<QLineEdit *, 5> results = {form.Edit2, form.Edit4, form.Edit6,
                                                                         form.Edit8, form.Edit10};
                             for (std::size_t i = 0; i < results.size(); ++i)
                                 results[i]->setText(shownBefore[i + 1]);
                             form.Edit9->setFocus();
                             PaintAll(form);
                         },
                         [&] {
                             QTest::keyClick(form.Edit9, Qt::Key_V, Qt::ControlModifier);
                             PaintPending(form);
                         }};
        Row row;
        row.name = QStringLiteral("Edit9 paste, %1 chars").arg(TForm1::kLongestText);
        Milliseconds(paste);
        if (form.Edit9->text() != text)
            std::fprintf(stderr, "Edit9: the paste was not taken\n");
        const Step baseline = Baseline(plain, 8, shownBefore, Snapshot(form.Edit9, form));
        std::tie(row.handler, row.baseline) = Medians(paste, baseline);
        rows.push_back(row);
    }

    std::printf("%-28s %12s %12s %8s\n", "case", "handler ms", "baseline ms", "ratio");
    for (const Row &row : rows)
        std::printf("%-28s %12.3f %12.3f %7.2fx\n", qPrintable(row.name), row.handler,
                    row.baseline, row.handler / row.baseline);
    std::fflush(stdout);

    MeasurePastes(QApplication::applicationFilePath());
    MeasureEdit9Lengths(form);
    return 0;
}
