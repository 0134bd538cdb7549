#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;
class QTextDocument;

// What a page is printed with; taken when a document or a page starts.
struct PageSetup {
    int orientation = 1;
    int paperSize = 9;
    int colorMode = 2;
    int dotsPerInch = 600;
    QString documentName; // the job's name in the printer's queue
};

// A pen as the printer's properties give it: width in printer dots and style.
struct PrintPen {
    int widthDots = 1;
    int style = 0;
};

// Where the printer object sends its drawing. Positions and sizes are in
// millimetres from the top-left corner of the page's printable area, the
// area inside the printer's own unprintable border; what falls outside it
// is cut off.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;

    // False when there is no printer to print on: every step then fails.
    virtual bool available() = 0;

    // The printer's TrackDefault. With tracking, each document goes to the
    // default printer of the moment it starts; without, to the printer of
    // the first document. The printer object sets it on each back-end it
    // takes and at each change.
    virtual void setTrackDefault(bool track) = 0;

    virtual bool beginDocument(const PageSetup &setup) = 0;
    virtual bool newPage(const PageSetup &setup) = 0;
    // True only when the document reached the printer (the spooler took
    // the job).
    virtual bool endDocument() = 0;
    virtual bool cancelDocument() = 0;

    // The printable area of a page printed with `setup`.
    virtual QSizeF printableSizeMm(const PageSetup &setup) = 0;

    // The device that text is measured and laid out on (its logical dpi
    // turns points into its pixels).
    virtual QPaintDevice *layoutDevice() = 0;

    virtual void drawLine(QPointF fromMm, QPointF toMm, const PrintPen &pen) = 0;
    virtual void drawBox(QRectF rectMm, const PrintPen &pen) = 0;
    virtual void drawText(QPointF topLeftMm, const QString &text, const QFont &font) = 0;
    virtual void drawImage(QRectF rectMm, const QImage &image) = 0;

    // Draws one page of a document laid out on layoutDevice() with a page
    // height of `pageHeight` of its pixels, at the top of the printable area.
    virtual void drawDocumentPage(const QTextDocument &document, int pageIndex,
                                  double pageHeight) = 0;
};
