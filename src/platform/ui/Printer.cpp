#include "platform/ui/Printer.h"

#include "platform/ui/QtPrinterBackend.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace {

// The resolution Qt lays a document out at when it has no paint device: the
// primary screen's logical resolution (96 where there is none).
double screenDpiX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

// Window images are drawn at three times their screen resolution, so their
// text and lines stay sharp on paper.
constexpr double kWindowImageRatio = 3;

// A window pixel on paper: a 96 dpi screen pixel.
constexpr double kScreenPixelMm = 25.4 / 96;

// Laid out on a printer, a document has its tab stops and vertical spacing
// scaled by Qt from screen pixels to the printer's, but not the left and
// right margins and first-line indents of its paragraphs: these are scaled
// here by the same factor, so indents and tab stops stay in line on paper.
void scaleParagraphIndents(QTextDocument &document, double factor)
{
    // setBlockFormat() acts on the block the cursor stands in, hence the move to each block. The
    // edit block groups the changes into one. With a 600 dpi printer and a 96 dpi screen the
    // factor is 6.25, so a left margin of 40 becomes 250.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat f = block.blockFormat();
        if (f.leftMargin() == 0 && f.rightMargin() == 0 && f.textIndent() == 0)
            continue;
        f.setLeftMargin(f.leftMargin() * factor);
        f.setRightMargin(f.rightMargin() * factor);
        f.setTextIndent(f.textIndent() * factor);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(f);
    }
    cursor.endEditBlock();
}

} // namespace

// Created on first use; the constructor registers a Qt exit routine and picks the system printer.
Printer &Printer::instance()
{
    static Printer printer;
    return printer;
}

Printer::Printer()
{
    restoreDefaults();
    useSystemPrinter();
    // The printer's device must go before the application object: a
    // document still open when the program ends is sent, as EndDoc would.
    qAddPostRoutine([] {
        Printer &printer = instance();
        printer.closeDocument(Close::Send);
        printer.backend_.reset();
    });
}

void Printer::restoreDefaults()
{
    closeDocument(Close::Cancel);
    failingSteps_ = 0;
    scaleMode_ = PrinterScale::Twips;
    x_ = y_ = PrinterScale::Axis{};
    currentMm_ = {};
    trackDefault_ = true;
    if (backend_)
        backend_->setTrackDefault(true);
    orientation_ = PrinterScale::Portrait;
    paperSize_ = PrinterScale::PaperA4;
    printQuality_ = PrinterScale::HighQuality;
    colorMode_ = PrinterScale::Colour;
    drawWidth_ = 1;
    drawStyle_ = PrinterScale::Solid;
    fontName_ = QStringLiteral("Arial");
    fontSize_ = 10;
    fontBold_ = false;
    docName_.clear();
}

// --- where the printing goes -------------------------------------------

void Printer::useBackend(std::unique_ptr<PrinterBackend> backend)
{
    closeDocument(Close::Cancel);
    currentMm_ = origin();
    backend_ = std::move(backend);
    if (backend_)
        backend_->setTrackDefault(trackDefault_);
}

void Printer::useSystemPrinter()
{
    useBackend(QtPrinterBackend::systemPrinter());
}

void Printer::usePdfFile(const QString &path, double marginMm)
{
    useBackend(QtPrinterBackend::pdfFile(path, marginMm));
}

void Printer::useNoPrinter()
{
    useBackend(nullptr);
}

// --- steps -----------------------------------------------------------------

bool Printer::stepAllowed()
{
    if (failingSteps_ > 0) {
        --failingSteps_;
        return false;
    }
    return backend_ && backend_->available();
}

PageSetup Printer::nextPageSetup() const
{
    PageSetup setup;
    setup.orientation = orientation_;
    setup.paperSize = paperSize_;
    setup.colorMode = colorMode_;
    setup.dotsPerInch = PrinterScale::dotsPerInch(printQuality_);
    setup.documentName = docName_;
    return setup;
}

// The state changes only after the backend has accepted the document. The current point is left
// alone, so a CurrentX set beforehand applies to the first drawing.
bool Printer::ensureDocument()
{
    if (documentOpen_)
        return true;
    const PageSetup setup = nextPageSetup();
    if (!backend_->beginDocument(setup))
        return false;
    documentOpen_ = true;
    pageHasInk_ = false;
    pageSetup_ = setup;
    return true;
}

bool Printer::closeDocument(Close how)
{
    if (!documentOpen_)
        return true;
    documentOpen_ = false;
    pageHasInk_ = false;
    currentMm_ = origin();
    if (!backend_)
        return false;
    return how == Close::Send ? backend_->endDocument() : backend_->cancelDocument();
}

// Orientation, paper and colour are taken from the properties as they stand now. If the backend
// refuses the page, the old setup and current point remain.
bool Printer::startNewPage()
{
    PageSetup setup = nextPageSetup();
    // The resolution is the document's.
    setup.dotsPerInch = pageSetup_.dotsPerInch;
    if (!backend_->newPage(setup))
        return false;
    pageSetup_ = setup;
    pageHasInk_ = false;
    currentMm_ = origin();
    return true;
}

QSizeF Printer::printableSizeMm() const
{
    // Uses the setup stored for the current page, so a document must have been opened first; an
    // orientation set since then doesn't count yet.
    return backend_->printableSizeMm(pageSetup_);
}

// A property step: fails, leaving the property as it is, when the step is
// not allowed or the value is not one the property takes.
template <class T> bool Printer::setChecked(T &property, const T &value, bool valid)
{
    // stepAllowed() comes first, so an invalid value also uses up a forced failure.
    if (!stepAllowed() || !valid)
        return false;
    property = value;
    return true;
}

bool Printer::setScaleMode(int mode)
{
    if (!stepAllowed() || !PrinterScale::isScaleMode(mode))
        return false;
    scaleMode_ = mode;
    // currentMm_ needs no conversion, being in millimetres; only its reading in the new unit
    // differs.
    x_ = y_ = PrinterScale::Axis{PrinterScale::millimetresPerUnit(mode), 0};
    return true;
}

bool Printer::setScaleLeft(float left)
{
    if (!stepAllowed())
        return false;
    x_.origin = left;
    return true;
}

bool Printer::setScaleTop(float top)
{
    if (!stepAllowed())
        return false;
    y_.origin = top;
    return true;
}

bool Printer::setCurrentX(float x)
{
    if (!stepAllowed())
        return false;
    currentMm_.setX(x_.toMm(x));
    return true;
}

bool Printer::setCurrentY(float y)
{
    if (!stepAllowed())
        return false;
    currentMm_.setY(y_.toMm(y));
    return true;
}

bool Printer::setTrackDefault(bool track)
{
    if (!stepAllowed())
        return false;
    trackDefault_ = track;
    backend_->setTrackDefault(track);
    return true;
}

bool Printer::setOrientation(int orientation)
{
    return setChecked(orientation_, orientation, PrinterScale::isOrientation(orientation));
}

bool Printer::setPaperSize(int paperSize)
{
    return setChecked(paperSize_, paperSize, PrinterScale::isPaperSize(paperSize));
}

bool Printer::setPrintQuality(int quality)
{
    return setChecked(printQuality_, quality, PrinterScale::isPrintQuality(quality));
}

bool Printer::setColorMode(int mode)
{
    return setChecked(colorMode_, mode, PrinterScale::isColorMode(mode));
}

bool Printer::setDrawWidth(int dots)
{
    return setChecked(drawWidth_, dots, dots >= 1 && dots <= 32767);
}

bool Printer::setDrawStyle(int style)
{
    return setChecked(drawStyle_, style, PrinterScale::isDrawStyle(style));
}

bool Printer::setFontName(const QString &name)
{
    return setChecked(fontName_, name, !name.trimmed().isEmpty());
}

bool Printer::setFontSize(double points)
{
    return setChecked(fontSize_, points, points > 0 && points <= 2048);
}

bool Printer::setFontBold(bool bold)
{
    return setChecked(fontBold_, bold, true);
}

// --- drawing ---------------------------------------------------------------

bool Printer::drawLine(QPointF fromMm, QPointF toMm, bool box)
{
    if (!ensureDocument())
        return false;
    // Pen width and style are read here, so changing them affects later lines only.
    const PrintPen pen{drawWidth_, drawStyle_};
    if (box)
        backend_->drawBox(QRectF(fromMm, toMm), pen);
    else
        backend_->drawLine(fromMm, toMm, pen);
    pageHasInk_ = true;
    currentMm_ = toMm;
    return true;
}

bool Printer::Line(float x1, float y1, float x2, float y2)
{
    if (!stepAllowed())
        return false;
    // Offsets are scaled by the unit but not shifted by ScaleLeft or ScaleTop. In millimetres,
    // from (10, 10), Line(5, 0, 20, 0) runs from (15, 10) to (35, 10) and leaves the current point
    // there.
    const QPointF from = currentMm_ + offsetMm(x1, y1);
    return drawLine(from, from + offsetMm(x2, y2), false);
}

bool Printer::LineFromCurrent(float x2, float y2)
{
    if (!stepAllowed())
        return false;
    return drawLine(currentMm_, currentMm_ + offsetMm(x2, y2), false);
}

bool Printer::Box(float x2, float y2)
{
    if (!stepAllowed())
        return false;
    return drawLine(currentMm_, currentMm_ + offsetMm(x2, y2), true);
}

void Printer::printLine(const QString &line, const QFont &font, double lineHeightMm,
                        bool mayTurnPage)
{
    const double pageBottom = printableSizeMm().height();
    const double pageTop = origin().y();
    // A line already at the top is never moved on, so one taller than the page can't leave a blank
    // page behind. The small tolerance absorbs rounding. With a bottom at 287 mm and lines of 4
    // mm, a line at 283 still fits and one at 284 turns the page.
    if (mayTurnPage && currentMm_.y() > pageTop + 1e-6 &&
        currentMm_.y() + lineHeightMm > pageBottom + 1e-6) {
        // startNewPage() moves the current point to the origin, so x is kept and put back.
        const double x = currentMm_.x();
        if (startNewPage())
            currentMm_.setX(x);
    }

    QPaintDevice *device = backend_->layoutDevice();
    const QFontMetricsF metrics(font, device);
    const double mmPerPixel = 25.4 / device->logicalDpiX();
    const QStringList runs = line.split(QLatin1Char('\t'));
    double x = currentMm_.x();
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Each tab moves on one stop, even around empty runs: "A", tab, tab, "B" puts B two stops
        // after A. An empty line draws nothing but still moves the point down.
        if (i > 0)
            x = PrinterScale::nextTabStop(x, origin().x());
        if (!runs[i].isEmpty()) {
            backend_->drawText(QPointF(x, currentMm_.y()), runs[i], font);
            pageHasInk_ = true;
            x += metrics.horizontalAdvance(runs[i]) * mmPerPixel;
        }
    }
    currentMm_ = QPointF(origin().x(), currentMm_.y() + lineHeightMm);
}

bool Printer::Print(const QString &text)
{
    if (!stepAllowed() || !ensureDocument())
        return false;
    QFont font(fontName_);
    font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    QPaintDevice *device = backend_->layoutDevice();
    // Font metrics are in the layout device's pixels: a spacing of 100 at 600 dpi is 4.23 mm.
    const double lineHeightMm =
        QFontMetricsF(font, device).lineSpacing() * 25.4 / device->logicalDpiY();
    const QStringList lines = PrinterScale::textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        printLine(lines[i], font, lineHeightMm, i > 0);
    return true;
}

bool Printer::NewPage()
{
    // Without an open document this opens one and then turns the page, leaving its first page
    // empty.
    if (!stepAllowed() || !ensureDocument())
        return false;
    return startNewPage();
}

bool Printer::EndDoc()
{
    return stepAllowed() && closeDocument(Close::Send);
}

bool Printer::KillDoc()
{
    return stepAllowed() && closeDocument(Close::Cancel);
}

bool Printer::PrintWindowImage(QWidget *window)
{
    if (!stepAllowed() || !window || window->size().isEmpty())
        return false;

    QImage image(window->size() * kWindowImageRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(kWindowImageRatio);
    image.fill(Qt::white);
    window->render(&image);

    const bool ownDocument = !documentOpen_;
    if (!ensureDocument())
        return false;
    if (pageHasInk_ && !startNewPage())
        return false;
    const QSizeF printable = printableSizeMm();
    const QSizeF size = QSizeF(window->size()) * kScreenPixelMm;
    const double scale =
        std::min({1.0, printable.width() / size.width(), printable.height() / size.height()});
    backend_->drawImage(QRectF(QPointF(0, 0), size * scale), image);
    pageHasInk_ = true;
    return !ownDocument || closeDocument(Close::Send);
}

bool Printer::PrintTextDocument(const QTextDocument &document, double wrapWidthTwips)
{
    if (!stepAllowed() || !ensureDocument())
        return false;
    if (pageHasInk_ && !startNewPage())
        return false;

    // The caller's document is const and may be in use on screen, so paint device, indents and
    // page size are set on a copy.
    std::unique_ptr<QTextDocument> copy(document.clone());
    QPaintDevice *device = backend_->layoutDevice();
    copy->documentLayout()->setPaintDevice(device);
    scaleParagraphIndents(*copy, device->logicalDpiX() / screenDpiX());
    const double pixelsPerMm = device->logicalDpiY() / 25.4;
    const QSizeF printable = printableSizeMm();
    double widthMm = printable.width();
    // A wrap width of 5760 twips is 101.6 mm; zero or less leaves the full printable width.
    if (wrapWidthTwips > 0)
        widthMm = std::min(widthMm, wrapWidthTwips * 25.4 / 1440);
    const double pageHeight = printable.height() * pixelsPerMm;
    copy->setPageSize(QSizeF(widthMm * pixelsPerMm, pageHeight));

    // The page count depends on the device, indents and page size set above, so it is taken last.
    // The first page goes on the current sheet and each further one on a new page; the text itself
    // doesn't move the current point.
    const int pages = copy->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !startNewPage())
            return false;
        backend_->drawDocumentPage(*copy, i, pageHeight);
        pageHasInk_ = true;
    }
    return true;
}
