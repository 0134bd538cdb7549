#pragma once

#include <QString>
#include <vector>

// One step a page hands to the program's printer: a property set, a line,
// a text or a page ending. Pages are laid out as lists of these steps, in
// the order the printer receives them, so they can be checked without a
// printer and run on one by a single loop.
struct PrinterStep {
    enum Kind {
        ScaleMode,
        CurrentX,
        CurrentY,
        TrackDefault,
        Orientation,
        PaperSize,
        PrintQuality,
        ColorMode,
        DrawWidth,
        DrawStyle,
        FontSize,
        Print,           // text
        Line,            // relative line: x1, y1, x2, y2
        LineFromCurrent, // x2, y2
        Box,             // x2, y2
        NewPage,
        EndDoc,
    };

    Kind kind = Line;
    double value = 0; // property value (CurrentX and CurrentY go on in single precision)
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;

    static PrinterStep property(Kind kind, double value);
    static PrinterStep print(const QString &text);
    static PrinterStep line(float x1, float y1, float x2, float y2);
    static PrinterStep lineFromCurrent(float x2, float y2);
    static PrinterStep box(float x2, float y2);
    static PrinterStep newPage();
    static PrinterStep endDoc();

    // A short description for reports: "Line(-3.99, -15.66, -6.37, 0)".
    QString describe() const;
};

// The steps of a print, as far as its inputs allow. When an input holds no
// usable value (a caption without a measure, a key that is not a number),
// the steps stop where the value is first needed and `error` names it; the
// steps before it are still given, as the print makes them before it meets
// the bad input.
struct PageSteps {
    std::vector<PrinterStep> steps;
    QString error;
    bool complete() const { return error.isEmpty(); }
};
