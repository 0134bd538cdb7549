#pragma once

#include "platform/ui/PrinterBackend.h"

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

// Prints through QPrinter: on the system's default printer, or into a PDF
// file (each document replaces the file). Pages are laid out inside the
// printer's own unprintable border, its minimum margins, and drawing is
// clipped to that printable area.
class QtPrinterBackend : public PrinterBackend {
public:
    static std::unique_ptr<QtPrinterBackend> systemPrinter();
    // A PDF printer whose unprintable border is `marginMm` wide on every
    // side (0: the whole sheet is printable).
    static std::unique_ptr<QtPrinterBackend> pdfFile(const QString &path,
                                                     double marginMm = kPdfMarginMm);

    bool available() override;
    // The system printer follows the default printer while tracking; a PDF
    // file is one printer whatever the default.
    void setTrackDefault(bool track) override { trackDefault_ = track; }
    bool beginDocument(const PageSetup &setup) override;
    bool newPage(const PageSetup &setup) override;
    bool endDocument() override;
    bool cancelDocument() override;
    QSizeF printableSizeMm(const PageSetup &setup) override;
    QPaintDevice *layoutDevice() override;
    void drawLine(QPointF fromMm, QPointF toMm, const PrintPen &pen) override;
    void drawBox(QRectF rectMm, const PrintPen &pen) override;
    void drawText(QPointF topLeftMm, const QString &text, const QFont &font) override;
    void drawImage(QRectF rectMm, const QImage &image) override;
    void drawDocumentPage(const QTextDocument &document, int pageIndex, double pageHeight) override;

    // Margins of the PDF page by default, the unprintable border of a
    // usual printer.
    static constexpr double kPdfMarginMm = 5;

private:
    QtPrinterBackend() = default;
    bool ensurePrinter();
    QPageLayout layoutFor(const PageSetup &setup);
    bool applySetup(const PageSetup &setup);
    void clipToPrintableArea();
    QPen penFor(const PrintPen &pen) const;
    double toDevice(double mm) const;
    QPointF toDevice(QPointF mm) const { return {toDevice(mm.x()), toDevice(mm.y())}; }

    bool pdf_ = false;
    QString pdfPath_;
    double pdfMarginMm_ = kPdfMarginMm;
    bool trackDefault_ = true;
    QString printerName_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};
