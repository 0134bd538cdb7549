/*
 * Runs poppler's command-line tools on a PDF and measures dark runs in the rendered pages. A
 * failed tool gives info() an empty text; render() gives a null image when no PNG can be loaded.
 */
#include "PdfPages.h"

#include <QProcess>

namespace PdfPages {

namespace {
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program cannot start, so a missing tool ends here too.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

template <typename Dark> QPair<int, int> longestRun(int count, Dark isDark)
{
    QPair<int, int> best{-1, 0};
    int start = -1;
    // The extra step at count closes a run that reaches the edge: with 6 to 9 dark and count 10, i
    // = 10 records {6, 4}. Equal runs keep the first; no dark pixel gives {-1, 0}.
    for (int i = 0; i <= count; ++i) {
        if (i < count && isDark(i)) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            if (i - start > best.second)
                best = {start, i - start};
            start = -1;
        }
    }
    return best;
}
} // namespace

QString info(const QString &pdf, const QString &key)
{
    for (const QString &line : run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return {};
}

QImage render(const QString &pdf, int page, const QString &dir)
{
    const QString base = dir + "/page" + QString::number(page);
    // With -singlefile no page number is added to the name, so the image is base + ".png".
    run("pdftoppm", {"-r", "254", "-f", QString::number(page), "-l", QString::number(page), "-png",
                     "-singlefile", pdf, base});
    return QImage(base + ".png");
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

QPair<int, int> longestDarkRunInColumn(const QImage &image, int x)
{
    return longestRun(image.height(), [&](int y) { return dark(image.pixel(x, y)); });
}

QPair<int, int> longestDarkRunInRow(const QImage &image, int y)
{
    return longestRun(image.width(), [&](int x) { return dark(image.pixel(x, y)); });
}

} // namespace PdfPages
