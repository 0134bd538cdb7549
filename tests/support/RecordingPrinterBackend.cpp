/*
 * Stands in for a real printer by turning each step into a PrintRecord appended to a shared list.
 * Starting a document or page sets the numbers that record() stamps on what follows, so drawing
 * calls need no page argument. The back-end owns the recording, while a file-level weak pointer
 * lets it be found again without keeping it alive. Counts of pages and documents are worked out
 * from the list on demand.
 */
#include "RecordingPrinterBackend.h"

#include "platform/PrinterScale.h"

#include <QTextDocument>

namespace {

// Held by the back-end alone, so that the recording goes with it.
std::weak_ptr<PrintRecording> current;

} // namespace

QList<PrintRecord> PrintRecording::ofKind(PrintRecord::Kind kind) const
{
    QList<PrintRecord> result;
    for (const PrintRecord &r : records) {
        if (r.kind == kind)
            result.append(r);
    }
    return result;
}

int PrintRecording::pageCount() const
{
    // BeginDoc stands for a document's first page, so three pages are one BeginDoc and two NewPage
    // records. Pages of cancelled documents count too.
    return int(ofKind(PrintRecord::BeginDoc).size() + ofKind(PrintRecord::NewPage).size());
}

int PrintRecording::endedDocuments() const
{
    return int(ofKind(PrintRecord::EndDoc).size());
}

RecordingPrinterBackend::RecordingPrinterBackend(std::shared_ptr<PrintRecording> recording)
    : recording_(std::move(recording)), layoutImage_(1, 1, QImage::Format_ARGB32)
{
}

PrintRecord RecordingPrinterBackend::record(PrintRecord::Kind kind) const
{
    PrintRecord r;
    r.kind = kind;
    r.document = document_;
    r.page = page_;
    return r;
}

bool RecordingPrinterBackend::beginDocument(const PageSetup &setup)
{
    // One document at a time: a second begin is refused and records nothing.
    if (open_)
        return false;
    open_ = true;
    // Page and document numbers must be set before record() copies them. With two BeginDoc records
    // in the list this document becomes 3; after clear() numbering restarts at 1.
    page_ = 1;
    // The document's number follows the documents already recorded.
    document_ = int(recording_->ofKind(PrintRecord::BeginDoc).size()) + 1;
    // Qt images hold resolution in dots per metre: 300 dpi / 0.0254 gives 11811. The one-pixel
    // image only carries this resolution for layoutDevice().
    const int dotsPerMetre = qRound(setup.dotsPerInch / 0.0254);
    layoutImage_.setDotsPerMeterX(dotsPerMetre);
    layoutImage_.setDotsPerMeterY(dotsPerMetre);
    PrintRecord r = record(PrintRecord::BeginDoc);
    r.setup = setup;
    r.printableMm = printableSizeMm(setup);
    r.trackDefault = trackDefault_;
    recording_->records.append(r);
    return true;
}

bool RecordingPrinterBackend::newPage(const PageSetup &setup)
{
    if (!open_)
        return false;
    ++page_;
    PrintRecord r = record(PrintRecord::NewPage);
    r.setup = setup;
    r.printableMm = printableSizeMm(setup);
    recording_->records.append(r);
    return true;
}

bool RecordingPrinterBackend::endDocument()
{
    if (!open_)
        return false;
    recording_->records.append(record(PrintRecord::EndDoc));
    open_ = false;
    return true;
}

bool RecordingPrinterBackend::cancelDocument()
{
    if (!open_)
        return false;
    recording_->records.append(record(PrintRecord::CancelDoc));
    open_ = false;
    return true;
}

QSizeF RecordingPrinterBackend::printableSizeMm(const PageSetup &setup)
{
    QSizeF paper = PrinterScale::paperSizeMm(setup.paperSize);
    // Turned before the margins come off: 210 x 297 mm in landscape becomes 297 x 210, leaving 287
    // x 200.
    if (setup.orientation == PrinterScale::Landscape)
        paper.transpose();
    return paper - QSizeF(2 * marginMm, 2 * marginMm);
}

void RecordingPrinterBackend::drawLine(QPointF fromMm, QPointF toMm, const PrintPen &pen)
{
    PrintRecord r = record(PrintRecord::Line);
    r.from = fromMm;
    r.to = toMm;
    r.pen = pen;
    recording_->records.append(r);
}

void RecordingPrinterBackend::drawBox(QRectF rectMm, const PrintPen &pen)
{
    PrintRecord r = record(PrintRecord::Box);
    r.from = rectMm.topLeft();
    r.to = rectMm.bottomRight();
    r.pen = pen;
    recording_->records.append(r);
}

void RecordingPrinterBackend::drawText(QPointF topLeftMm, const QString &text, const QFont &font)
{
    PrintRecord r = record(PrintRecord::Text);
    r.at = topLeftMm;
    r.text = text;
    r.fontName = font.family();
    // Qt gives -1 here for a font sized in pixels.
    r.fontSize = font.pointSizeF();
    r.fontBold = font.bold();
    recording_->records.append(r);
}

void RecordingPrinterBackend::drawImage(QRectF rectMm, const QImage &image)
{
    PrintRecord r = record(PrintRecord::Image);
    r.rect = rectMm;
    r.image = image;
    recording_->records.append(r);
}

void RecordingPrinterBackend::drawDocumentPage(const QTextDocument &document, int pageIndex,
                                               double pageHeight)
{
    Q_UNUSED(pageIndex);
    Q_UNUSED(pageHeight);
    PrintRecord r = record(PrintRecord::DocumentPage);
    // The page index is ignored, so each page of a document records the same full text.
    r.text = document.toPlainText();
    recording_->records.append(r);
}

PrintRecording &useRecording(Printer &printer)
{
    auto recording = std::make_shared<PrintRecording>();
    current = recording;
    printer.useBackend(std::make_unique<RecordingPrinterBackend>(recording));
    return *recording;
}

PrintRecording *currentRecording()
{
    // The pointer owns nothing: it dangles once the back-end releases the recording.
    return current.lock().get();
}
