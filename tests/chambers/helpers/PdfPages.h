#pragma once

#include <QImage>
#include <QString>

// Reading printed PDF files back with poppler's tools.
namespace PdfPages {

// The value of a `pdfinfo` line such as "Pages:", trimmed.
QString info(const QString &pdf, const QString &key);

// Page `page` (1 for the first) rendered at 254 dpi: ten pixels a millimetre.
// Also saved as `<dir>/page<page>.png`.
QImage render(const QString &pdf, int page, const QString &dir);

bool dark(QRgb pixel);

// Start and length of the longest dark run on column x (or row y).
QPair<int, int> longestDarkRunInColumn(const QImage &image, int x);
QPair<int, int> longestDarkRunInRow(const QImage &image, int y);

} // namespace PdfPages
