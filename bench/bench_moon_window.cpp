// The year table in the moon window on Qt's offscreen platform: a click on
// its command to the whole table painted, for years spread over 1500-4500.
// The paints of the table's box per build are printed beside the time.
#include "WindowBenchMain.h"
#include "moon/ui/PosLune.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RichTextBox.h"

#include <QEvent>
#include <QTextDocument>

namespace {

// Counts the paints of a widget and the document revision each one showed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(RichTextBox *box) : box_(box) { box->viewport()->installEventFilter(this); }

    int paints = 0;
    int paintedRevision = -1;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            paintedRevision = box_->document()->revision();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    RichTextBox *box_;
};

void BM_YearTableInWindow(benchmark::State &state)
{
    PosLune &w = Windows::get<PosLune>();
    w.show();
    w.Command6_Click(); // typed instant: the year-table command is enabled
    QCoreApplication::processEvents();
    PaintWatch watch(w.RichTextBox1);
    int step = 0;
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int year = 1500 + (step++ * 977) % 3001;
        w.Date[2]->setText(QString::number(year));
        QCoreApplication::processEvents();
        const int before = watch.paints;
        state.ResumeTiming();

        w.Command1->click();
        // Until the box has painted the finished text.
        while (watch.paintedRevision != w.RichTextBox1->document()->revision())
            QCoreApplication::processEvents();

        state.PauseTiming();
        paints += watch.paints - before;
        w.Command10->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    WindowRegistry::instance().reset();
}
BENCHMARK(BM_YearTableInWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
