/*
 * Runs the poppler command-line tools on a PDF and turns their output into values a test can
 * check. A page can be looked at in two ways: as pixels, where render makes an image and the
 * dark-run functions scan one row or column of it, or as vectors, where strokes walks the page's
 * SVG and collects its lines in millimetres. The tools are started through run, and the image and
 * SVG files stay in the folder the caller gives.
 */
#include "PdfTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>

namespace PdfTools {

namespace {
enum class Run { Longest, First };

// Start and length of the longest dark run, or of the first one.
template <typename Dark> QPair<int, int> darkRun(Run which, int count, Dark isDark)
{
    // Stays (-1, 0) when no index is dark.
    QPair<int, int> best{-1, 0};
    int start = -1;
    // Goes one step past the end, without calling isDark there, so that a run touching the border
    // is closed too. With count 5 and indexes 3 and 4 dark, i = 5 gives (3, 2).
    for (int i = 0; i <= count; ++i) {
        if (i < count && isDark(i)) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            // Strictly longer, so the earlier of two equal runs is kept.
            if (i - start > best.second)
                best = {start, i - start};
            if (which == Run::First)
                break;
            start = -1;
        }
    }
    return best;
}
// An SVG transform attribute: cairo writes "matrix(a,b,c,d,e,f)".
QTransform svgTransform(const QString &text)
{
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = matrix.match(text);
    // Without a matrix of six numbers the result is the identity, and the element simply keeps its
    // parent's transform.
    if (!m.hasMatch())
        return {};
    const QStringList v = m.captured(1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    if (v.size() != 6)
        return {};
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                      v[4].toDouble(), v[5].toDouble());
}

// The value of one property of an SVG style attribute.
QString styleValue(const QString &style, const QString &name)
{
    for (const QString &item : style.split(u';')) {
        const qsizetype colon = item.indexOf(u':');
        // The whole name is compared, so "stroke" does not pick up "stroke-width".
        if (colon > 0 && item.left(colon).trimmed() == name)
            return item.mid(colon + 1).trimmed();
    }
    return {};
}

// The straight pieces of the path data `d` (absolute and relative M, L, H,
// V and Z; a curve counts as a line to its end point).
QList<QPair<QPointF, QPointF>> pathLines(const QString &d)
{
    // Numbers need no separator between them: "10-5" is read as 10 and -5.
    static const QRegularExpression token(
        QStringLiteral("[MmLlHhVvCcZz]|[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QList<QPair<QPointF, QPointF>> lines;
    QPointF current, start;
    QChar command;
    QList<double> numbers;
    // The numbers of `command` read so far make one more point.
    const auto point = [&]() -> bool {
        const QChar c = command.toUpper();
        const QPointF base = command.isLower() ? current : QPointF();
        // A curve needs six numbers, of which the last two are its end point; H and V need one,
        // the others a pair. Until enough have come, the point waits.
        const int needed = c == u'C' ? 6 : (c == u'H' || c == u'V') ? 1 : 2;
        if (numbers.size() < needed)
            return false;
        QPointF to;
        if (c == u'H')
            to = QPointF(base.x() + numbers[0], current.y());
        else if (c == u'V')
            to = QPointF(current.x(), base.y() + numbers[0]);
        else
            to = base + QPointF(numbers[needed - 2], numbers[needed - 1]);
        numbers.clear();
        if (c == u'M') {
            start = to;
            command = command.isLower() ? QChar(u'l') : QChar(u'L'); // further pairs are lines
        } else {
            lines.append({current, to});
        }
        current = to;
        return true;
    };
    // For "M0 0h10v5z" this gives the lines (0,0) to (10,0), (10,0) to (10,5) and (10,5) back to
    // (0,0).
    QRegularExpressionMatchIterator it = token.globalMatch(d);
    while (it.hasNext()) {
        const QString t = it.next().captured();
        if (!t[0].isLetter()) {
            numbers.append(t.toDouble());
            // Tried after each number; it does nothing until the command has all it needs.
            point();
            continue;
        }
        numbers.clear();
        command = t[0];
        if (command.toUpper() == u'Z') {
            // A path that is already back at its start gets no extra line of zero length.
            if (current != start)
                lines.append({current, start});
            current = start;
        }
    }
    return lines;
}

} // namespace

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program cannot be started. A tool still running after 20 seconds
    // is killed when `process` is destroyed.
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
    // -singlefile keeps pdftoppm from adding a page number to the name, so the file is exactly
    // `base` plus ".png".
    run("pdftoppm", {"-r", "254", "-f", QString::number(page), "-l", QString::number(page), "-png",
                     "-singlefile", pdf, base});
    return QImage(base + ".png");
}

bool dark(QRgb pixel)
{
    // Grey runs from 0 (black) to 255 (white): 127 counts as dark, 128 does not.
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

QList<Stroke> strokes(const QString &pdf, int page, const QString &dir)
{
    const QString svg = dir + "/page" + QString::number(page) + ".svg";
    run("pdftocairo", {"-svg", "-f", QString::number(page), "-l", QString::number(page), pdf, svg});
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // The SVG is in points from the page's top-left corner.
    constexpr double mmPerPoint = 25.4 / 72;
    QList<Stroke> result;
    // One matrix for each open g or path, on top of an identity that stays, so last() has a value
    // at the outermost element too.
    QList<QTransform> transforms{QTransform()};
    int defsDepth = 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == u"defs")
                --defsDepth;
            else if (xml.name() == u"g" || xml.name() == u"path")
                transforms.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"defs") {
            ++defsDepth;
            continue;
        }
        if (xml.name() != u"g" && xml.name() != u"path")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // QTransform applies the left factor first: the element's own matrix, then those of its
        // parents.
        const QTransform t = svgTransform(a.value("transform").toString()) * transforms.last();
        // Pushed before the checks below, even inside defs, because the end tag pops one in every
        // case.
        transforms.append(t);
        // A path inside defs is only a definition, not something drawn at that place.
        if (xml.name() != u"path" || defsDepth > 0)
            continue;
        const QString style = a.value("style").toString();
        const QString stroke = styleValue(style, "stroke");
        if (stroke.isEmpty() || stroke == u"none")
            continue;
        // The determinant is the change in area, so its root is the change in length. With
        // matrix(2,0,0,2,0,0) it is 4 and the scale 2: a width of 1 becomes 2 points, about 0.706
        // mm.
        const double scale = std::sqrt(std::abs(t.determinant()));
        const double width = styleValue(style, "stroke-width").toDouble() * scale * mmPerPoint;
        const QString dashes = styleValue(style, "stroke-dasharray");
        const bool dashed = !dashes.isEmpty() && dashes != u"none";
        for (const auto &[from, to] : pathLines(a.value("d").toString()))
            result.append({t.map(from) * mmPerPoint, t.map(to) * mmPerPoint, width, dashed});
    }
    return result;
}

} // namespace PdfTools
