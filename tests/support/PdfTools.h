#pragma once

#include <QString>
#include <QStringList>

// The poppler tools the tests read printed PDF files with.
namespace PdfTools {

// Runs a tool and gives its standard output; empty when it fails.
QString run(const QString &program, const QStringList &arguments);

// The value of one "Key:" line of pdfinfo, e.g. "Pages:" or "Page size:".
QString info(const QString &pdf, const QString &key);

} // namespace PdfTools
