#include "platform/ui/QtPrinterBackend.h"

#include "platform/PrinterScale.h"
#include "platform/ui/PrintSpooler.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {

QPageSize::PageSizeId pageSizeId(int paperSize)
{
    switch (paperSize) {
    case PrinterScale::PaperLetter:
        return QPageSize::Letter;
    case PrinterScale::PaperLegal:
        return QPageSize::Legal;
    case PrinterScale::PaperA3:
        return QPageSize::A3;
    case PrinterScale::PaperA5:
        return QPageSize::A5;
    default:
        return QPageSize::A4;
    }
}

QPageLayout::Orientation pageOrientation(int orientation)
{
    return orientation == PrinterScale::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Dotted lines: dots and gaps of 0.4 mm whatever the resolution, so that
// they show as dots on paper.
constexpr double kDotLengthMm = 0.4;

} // namespace

std::unique_ptr<QtPrinterBackend> QtPrinterBackend::systemPrinter()
{
    return std::unique_ptr<QtPrinterBackend>(new QtPrinterBackend);
}

std::unique_ptr<QtPrinterBackend> QtPrinterBackend::pdfFile(const QString &path, double marginMm)
{
    std::unique_ptr<QtPrinterBackend> backend(new QtPrinterBackend);
    backend->pdf_ = true;
    backend->pdfPath_ = path;
    backend->pdfMarginMm_ = marginMm;
    return backend;
}

bool QtPrinterBackend::ensurePrinter()
{
    if (painter_.isActive())
        return true;
    if (pdf_) {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdfPath_);
            printer_->setCreator(QStringLiteral("Zuzezizu"));
        }
        return true;
    }
    if (printer_ && !trackDefault_)
        return true;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    if (!printer_ || info.printerName() != printerName_) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printerName_ = info.printerName();
    }
    return true;
}

bool QtPrinterBackend::available()
{
    return ensurePrinter();
}

QPageLayout QtPrinterBackend::layoutFor(const PageSetup &setup)
{
    const QPageSize size(pageSizeId(setup.paperSize));
    const QPageLayout::Orientation orientation = pageOrientation(setup.orientation);
    QPageLayout layout;
    if (pdf_) {
        const double m = pdfMarginMm_;
        // A PDF printer with the unprintable border it is given.
        const QMarginsF border(m, m, m, m);
        layout = QPageLayout(size, orientation, border, QPageLayout::Millimeter, border);
    } else {
        // The printer reports its unprintable border for the paper it is
        // set to.
        printer_->setPageOrientation(orientation);
        printer_->setPageSize(size);
        layout = printer_->pageLayout();
    }
    // The page's margins are that border and no more (not Qt's default
    // margin), so that the origin is the corner of the printable area.
    layout.setMargins(layout.minimumMargins());
    return layout;
}

bool QtPrinterBackend::applySetup(const PageSetup &setup)
{
    if (!painter_.isActive()) {
        printer_->setResolution(setup.dotsPerInch);
        printer_->setColorMode(setup.colorMode == PrinterScale::Monochrome ? QPrinter::GrayScale
                                                                           : QPrinter::Color);
    }
    return printer_->setPageLayout(layoutFor(setup));
}

bool QtPrinterBackend::beginDocument(const PageSetup &setup)
{
    if (painter_.isActive() || !ensurePrinter())
        return false;
    printer_->setFullPage(false);
    printer_->setDocName(setup.documentName);
    if (!applySetup(setup))
        return false;
    if (!painter_.begin(printer_.get()))
        return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    clipToPrintableArea();
    return true;
}

bool QtPrinterBackend::newPage(const PageSetup &setup)
{
    if (!painter_.isActive())
        return false;
    applySetup(setup);
    if (!printer_->newPage())
        return false;
    clipToPrintableArea();
    return true;
}

bool QtPrinterBackend::endDocument()
{
    if (!painter_.isActive())
        return false;
    if (!painter_.end())
        return false;
    // Qt hands the document to the spooler without saying whether the job
    // was taken; a queue that refuses jobs must not pass for a print.
    return pdf_ || PrintSpooler::lastJobAccepted();
}

bool QtPrinterBackend::cancelDocument()
{
    if (!painter_.isActive())
        return false;
    printer_->abort();
    if (painter_.isActive())
        painter_.end();
    if (pdf_)
        QFile::remove(pdfPath_);
    return true;
}

QSizeF QtPrinterBackend::printableSizeMm(const PageSetup &setup)
{
    if (!ensurePrinter())
        return {};
    // A page in progress keeps the layout it was started with.
    const QPageLayout layout = painter_.isActive() ? printer_->pageLayout() : layoutFor(setup);
    return layout.paintRect(QPageLayout::Millimeter).size();
}

void QtPrinterBackend::clipToPrintableArea()
{
    // The painter's origin is the printable area's corner (the page is not
    // full-page); what lies outside the area is cut off as on paper.
    const QRectF area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    painter_.setClipRect(QRectF(QPointF(0, 0), area.size()));
}

QPaintDevice *QtPrinterBackend::layoutDevice()
{
    return printer_.get();
}

double QtPrinterBackend::toDevice(double mm) const
{
    return mm * printer_->resolution() / 25.4;
}

QPen QtPrinterBackend::penFor(const PrintPen &pen) const
{
    const double width = pen.widthDots;
    QPen result(Qt::black, width);
    if (pen.style == PrinterScale::Dotted) {
        const double dot = toDevice(kDotLengthMm) / width;
        result.setDashPattern({dot, dot});
    }
    // Lines end where they are told to, however wide they are.
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

void QtPrinterBackend::drawLine(QPointF fromMm, QPointF toMm, const PrintPen &pen)
{
    // A line of no length leaves no mark.
    if (fromMm == toMm)
        return;
    painter_.setPen(penFor(pen));
    painter_.drawLine(toDevice(fromMm), toDevice(toMm));
}

void QtPrinterBackend::drawBox(QRectF rectMm, const PrintPen &pen)
{
    painter_.setPen(penFor(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(toDevice(rectMm.topLeft()), toDevice(rectMm.bottomRight())));
}

void QtPrinterBackend::drawText(QPointF topLeftMm, const QString &text, const QFont &font)
{
    painter_.setPen(Qt::black);
    painter_.setFont(font);
    const QFontMetricsF metrics(font, printer_.get());
    const QPointF topLeft = toDevice(topLeftMm);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void QtPrinterBackend::drawImage(QRectF rectMm, const QImage &image)
{
    painter_.drawImage(QRectF(toDevice(rectMm.topLeft()), toDevice(rectMm.bottomRight())), image);
}

void QtPrinterBackend::drawDocumentPage(const QTextDocument &document, int pageIndex,
                                        double pageHeight)
{
    const QRectF view(0, pageIndex * pageHeight, document.pageSize().width(), pageHeight);
    painter_.save();
    painter_.translate(0, -view.top());
    painter_.setClipRect(view, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter_, context);
    painter_.restore();
}
