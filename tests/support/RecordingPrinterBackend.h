#pragma once

#include "platform/ui/Printer.h"
#include "platform/ui/PrinterBackend.h"

#include <QImage>
#include <QList>
#include <QString>
#include <memory>

// One thing the printer did, in page units: millimetres from the top-left
// corner of the printable area.
struct PrintRecord {
    enum Kind { BeginDoc, NewPage, EndDoc, CancelDoc, Line, Box, Text, Image, DocumentPage };
    Kind kind = Line;
    int document = 0; // 1 for the first document of the recording
    int page = 0;     // 1 for the first page of its document

    QPointF from, to; // Line: its two points; Box: two opposite corners
    PrintPen pen;     // Line, Box

    QPointF at;          // Text: top-left corner of the text
    QString text;        // Text: the text drawn; DocumentPage: the whole document
    QString fontName;    // Text
    double fontSize = 0; // Text, in points
    bool fontBold = false;

    QRectF rect;  // Image: where it lies on the page
    QImage image; // Image: what was drawn

    PageSetup setup;          // BeginDoc, NewPage: what the page is printed with
    QSizeF printableMm;       // BeginDoc, NewPage: size of the printable area
    bool trackDefault = true; // BeginDoc: the back-end's TrackDefault
};

// What a recording printer drew, in order.
class PrintRecording {
public:
    QList<PrintRecord> records;

    QList<PrintRecord> ofKind(PrintRecord::Kind kind) const;
    QList<PrintRecord> lines() const { return ofKind(PrintRecord::Line); }
    QList<PrintRecord> texts() const { return ofKind(PrintRecord::Text); }
    QList<PrintRecord> images() const { return ofKind(PrintRecord::Image); }
    // Pages started (each document's first page included).
    int pageCount() const;
    // Documents ended with EndDoc.
    int endedDocuments() const;
    void clear() { records.clear(); }
};

// A printer that draws nothing and records each drawing step.
class RecordingPrinterBackend : public PrinterBackend {
public:
    explicit RecordingPrinterBackend(std::shared_ptr<PrintRecording> recording);

    bool available() override { return true; }
    // Recorded with each document it starts.
    void setTrackDefault(bool track) override { trackDefault_ = track; }
    bool beginDocument(const PageSetup &setup) override;
    bool newPage(const PageSetup &setup) override;
    bool endDocument() override;
    bool cancelDocument() override;
    QSizeF printableSizeMm(const PageSetup &setup) override;
    QPaintDevice *layoutDevice() override { return &layoutImage_; }
    void drawLine(QPointF fromMm, QPointF toMm, const PrintPen &pen) override;
    void drawBox(QRectF rectMm, const PrintPen &pen) override;
    void drawText(QPointF topLeftMm, const QString &text, const QFont &font) override;
    void drawImage(QRectF rectMm, const QImage &image) override;
    void drawDocumentPage(const QTextDocument &document, int pageIndex, double pageHeight) override;

    // The recorded pages have the margins of the PDF printer.
    static constexpr double marginMm = 5;

private:
    PrintRecord record(PrintRecord::Kind kind) const;

    std::shared_ptr<PrintRecording> recording_;
    QImage layoutImage_;
    bool trackDefault_ = true;
    bool open_ = false;
    int document_ = 0;
    int page_ = 0;
};

// Puts a recording back-end on `printer`: what it prints from now on goes
// into a new, empty recording.
PrintRecording &useRecording(Printer &printer = Printer::instance());
// The recording that the last useRecording() started, while its back-end is
// the printer's; null once the printer prints elsewhere.
PrintRecording *currentRecording();
