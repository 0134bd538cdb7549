#pragma once

#include "platform/PrinterScale.h"
#include "platform/SinglePrecision.h"
#include "platform/ui/PrinterBackend.h"

#include <QPointF>
#include <QString>
#include <memory>

class QTextDocument;
class QWidget;

// The program's one printer. Every window prints through it, and what a
// print sets (orientation, paper, scale, pen, font) stays for the prints
// that follow.
//
// Coordinates are in the unit of ScaleMode, from the top-left corner of
// the printable area (moved by ScaleLeft and ScaleTop), x to the right and
// y downwards, in single precision.
//
// Every step (each property set and each method) returns whether it
// succeeded; a failed step changes nothing, so a caller can report it and
// go on with the next one. With no printer every step fails. The document
// starts with the first drawing step (Line, Print, a window image, a text
// document) or NewPage, and goes to the printer with EndDoc.
class Printer {
public:
    static Printer &instance();

    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // 1 twips (the starting unit), 6 millimetres, 7 centimetres. Setting it
    // puts ScaleLeft and ScaleTop back to 0 and keeps the current point
    // where it is on the paper.
    int ScaleMode() const { return scaleMode_; }
    bool setScaleMode(int mode);
    // The coordinates of the left and top edges of the printable area;
    // setting them keeps the current point where it is on the paper.
    float ScaleLeft() const { return SinglePrecision::narrow(x_.origin); }
    bool setScaleLeft(float left);
    float ScaleTop() const { return SinglePrecision::narrow(y_.origin); }
    bool setScaleTop(float top);

    float CurrentX() const { return SinglePrecision::narrow(x_.fromMm(currentMm_.x())); }
    bool setCurrentX(float x);
    float CurrentY() const { return SinglePrecision::narrow(y_.fromMm(currentMm_.y())); }
    bool setCurrentY(float y);

    // True: each document goes to the default printer of that moment.
    bool TrackDefault() const { return trackDefault_; }
    bool setTrackDefault(bool track);

    // These four take effect at the next document; Orientation and
    // PaperSize also at the next page of a document in progress.
    int Orientation() const { return orientation_; } // 1 portrait, 2 landscape
    bool setOrientation(int orientation);
    int PaperSize() const { return paperSize_; } // 9 A4; also 1, 5, 8, 11
    bool setPaperSize(int paperSize);
    // -1 draft, -2 low, -3 medium, -4 high (600 dots per inch), or dots per
    // inch from 72 to 2400.
    int PrintQuality() const { return printQuality_; }
    bool setPrintQuality(int quality);
    int ColorMode() const { return colorMode_; } // 1 monochrome, 2 colour
    bool setColorMode(int mode);

    // Line width in printer dots (1 and more) and style (0 solid, 2 dotted).
    int DrawWidth() const { return drawWidth_; }
    bool setDrawWidth(int dots);
    int DrawStyle() const { return drawStyle_; }
    bool setDrawStyle(int style);

    QString FontName() const { return fontName_; }
    bool setFontName(const QString &name);
    double FontSize() const { return fontSize_; } // points
    bool setFontSize(double points);
    bool FontBold() const { return fontBold_; }
    bool setFontBold(bool bold);

    // Relative line: from the current point moved by (x1, y1) to that point
    // moved by (x2, y2). Lines are black; the current point ends on the
    // second point. A line of no length leaves no mark on paper.
    bool Line(float x1, float y1, float x2, float y2);
    // Line from the current point to the current point moved by (x2, y2).
    bool LineFromCurrent(float x2, float y2);
    // Outline of the rectangle between the current point and the current
    // point moved by (x2, y2).
    bool Box(float x2, float y2);

    // Prints a text with its top-left corner at the current point; each CR
    // LF (or CR, or LF) starts a new line at x = 0, tabs go to the next half
    // inch from x = 0. The current point then moves to x = 0, one line
    // lower. The first line stays where the current point is, and what of
    // it falls outside the printable area is cut off, as with a line; a
    // further line of the text that would pass the bottom of the printable
    // area goes to the top (y = 0) of a new page.
    bool Print(const QString &text);

    // Ends the page and starts the next one, the current point at (0, 0).
    bool NewPage();
    // Ends the document and hands it to the printer; the current point goes
    // back to (0, 0). Without a document it does nothing and succeeds.
    bool EndDoc();
    // Cancels the document in progress: nothing of it is printed.
    bool KillDoc();

    // Prints the window's client area as it is drawn (hidden children, such
    // as buttons the caller hides first, do not show) at the top-left of the
    // printable area, at its size on a 96 dpi screen or smaller to fit the
    // page. Inside a document it goes on the current page (a new page when
    // the current one carries something) and the document stays open;
    // otherwise it is a document of one page of its own.
    bool PrintWindowImage(QWidget *window);

    // Prints a text document from the top of the current page (a new page
    // when the current one carries something), over as many pages as it
    // needs; its lines wrap at `wrapWidthTwips` from the left edge of the
    // printable area, or at its right edge when that is narrower or when
    // no width is given. The document stays open.
    bool PrintTextDocument(const QTextDocument &document, double wrapWidthTwips = 0);

    bool documentOpen() const { return documentOpen_; }

    // The name of the documents started from now on: the job's name in the
    // printer's queue. Not a printing step: it never fails.
    QString DocName() const { return docName_; }
    void setDocName(const QString &name) { docName_ = name; }

    // Where the printing goes. The program prints on the system's default
    // printer; tests print into a PDF file, on a back-end of their own, or
    // on no printer at all. Changing it cancels a document in progress and
    // keeps every property.
    void useSystemPrinter();
    // A PDF printer whose unprintable border is `marginMm` on every side.
    void usePdfFile(const QString &path, double marginMm = 5);
    void useBackend(std::unique_ptr<PrinterBackend> backend);
    void useNoPrinter();

    // The next `count` steps fail, whatever printer is in use.
    void failNextSteps(int count) { failingSteps_ = count; }

    // Every property back to its starting value, with no document open.
    void restoreDefaults();

private:
    Printer();
    bool stepAllowed();
    template <class T> bool setChecked(T &property, const T &value, bool valid);
    PageSetup nextPageSetup() const;
    bool ensureDocument();
    // Ends the open document, sent to the printer or cancelled, and puts the
    // current point back at (0, 0); without a document it does nothing and
    // succeeds.
    enum class Close { Send, Cancel };
    bool closeDocument(Close how);
    bool startNewPage();
    QSizeF printableSizeMm() const;
    QPointF origin() const { return {x_.toMm(0), y_.toMm(0)}; }
    QPointF offsetMm(float dx, float dy) const { return {dx * x_.unitMm, dy * y_.unitMm}; }
    bool drawLine(QPointF fromMm, QPointF toMm, bool box);
    void printLine(const QString &line, const QFont &font, double lineHeightMm, bool mayTurnPage);

    std::unique_ptr<PrinterBackend> backend_;
    int failingSteps_ = 0;

    int scaleMode_ = PrinterScale::Twips;
    PrinterScale::Axis x_, y_;
    QPointF currentMm_;
    bool trackDefault_ = true;
    int orientation_ = PrinterScale::Portrait;
    int paperSize_ = PrinterScale::PaperA4;
    int printQuality_ = PrinterScale::HighQuality;
    int colorMode_ = PrinterScale::Colour;
    int drawWidth_ = 1;
    int drawStyle_ = PrinterScale::Solid;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool fontBold_ = false;
    QString docName_;

    bool documentOpen_ = false;
    bool pageHasInk_ = false;
    PageSetup pageSetup_; // of the current page
};
