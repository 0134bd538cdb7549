#include "PdfTools.h"

#include <QProcess>

namespace PdfTools {

namespace {
enum class Run { Longest, First };

// Start and length of the longest dark run, or of the first one.
template <typename Dark> QPair<int, int> darkRun(Run which, int count, Dark isDark)
{
    QPair<int, int> best{-1, 0};
    int start = -1;
    for (int i = 0; i <= count; ++i) {
        if (i < count && isDark(i)) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            if (i - start > best.second)
                best = {start, i - start};
            if (which == Run::First)
                break;
            start = -1;
        }
    }
    return best;
}
} // namespace

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString info(const QString &pdf, const QString &key)
{
    for (const QString &line : run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return {};
}

QImage render(const QString &pdf, int page, const QString &dir)
{
    const QString base = dir + "/page" + QString::number(page);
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
    return darkRun(Run::Longest, image.height(), [&](int y) { return dark(image.pixel(x, y)); });
}

QPair<int, int> longestDarkRunInRow(const QImage &image, int y)
{
    return darkRun(Run::Longest, image.width(), [&](int x) { return dark(image.pixel(x, y)); });
}

QPair<int, int> firstDarkRunInRow(const QImage &image, int y)
{
    return darkRun(Run::First, image.width(), [&](int x) { return dark(image.pixel(x, y)); });
}

} // namespace PdfTools
