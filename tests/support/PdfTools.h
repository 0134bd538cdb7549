#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>

// The poppler tools the tests read printed PDF files with.
namespace PdfTools {

// Runs a tool and gives its standard output; empty when it fails.
QString run(const QString &program, const QStringList &arguments);

// The value of one "Key:" line of pdfinfo, e.g. "Pages:" or "Page size:".
QString info(const QString &pdf, const QString &key);

// Page `page` (1 for the first) rendered at 254 dpi: ten pixels a millimetre.
// Also saved as `<dir>/page<page>.png`.
QImage render(const QString &pdf, int page, const QString &dir);

bool dark(QRgb pixel);

// Start and length of the longest dark run on column x (or row y).
QPair<int, int> longestDarkRunInColumn(const QImage &image, int x);
QPair<int, int> longestDarkRunInRow(const QImage &image, int y);
// Start and length of the first dark run on row y; (-1, 0) when there is none.
QPair<int, int> firstDarkRunInRow(const QImage &image, int y);

// A straight line that a page strokes, in millimetres from the paper's
// top-left corner.
struct Stroke {
    QPointF from, to;
    double widthMm = 0;
    bool dashed = false;
};

// The straight lines that page `page` strokes, read from its vector paths
// (pdftocairo -svg, into `dir`); each side of a stroked rectangle is one.
// Filled shapes, such as the letters, are left out.
QList<Stroke> strokes(const QString &pdf, int page, const QString &dir);

} // namespace PdfTools
