/*
 * Builds the steps of a printed page and turns a step back into a line of text. Each factory
 * starts from a default step and fills in the fields its kind needs, leaving the others zero or
 * empty. describe() then switches on the kind and reads those same fields, so a new kind needs
 * both a way to be built and a case there.
 */
#include "platform/PrinterSteps.h"

#include "platform/SinglePrecision.h"

PrinterStep PrinterStep::property(Kind kind, double value)
{
    PrinterStep step;
    step.kind = kind;
    step.value = value;
    return step;
}

PrinterStep PrinterStep::print(const QString &text)
{
    PrinterStep step;
    step.kind = Print;
    step.text = text;
    return step;
}

PrinterStep PrinterStep::line(float x1, float y1, float x2, float y2)
{
    PrinterStep step;
    step.kind = Line;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    return step;
}

PrinterStep PrinterStep::lineFromCurrent(float x2, float y2)
{
    // line() stores the end point; the zero start is a filler that describe() leaves out for this
    // kind.
    PrinterStep step = line(0, 0, x2, y2);
    step.kind = LineFromCurrent;
    return step;
}

PrinterStep PrinterStep::box(float x2, float y2)
{
    PrinterStep step = line(0, 0, x2, y2);
    step.kind = Box;
    return step;
}

PrinterStep PrinterStep::newPage()
{
    PrinterStep step;
    step.kind = NewPage;
    return step;
}

PrinterStep PrinterStep::endDoc()
{
    PrinterStep step;
    step.kind = EndDoc;
    return step;
}

QString PrinterStep::describe() const
{
    // Seven significant digits, about what a float holds: -3.99f widened to double is slightly
    // off, yet prints as -3.99.
    const auto n = [](double v) { return QString::number(v, 'g', 7); };
    switch (kind) {
    case ScaleMode:
        return QStringLiteral("ScaleMode = %1").arg(n(value));
    case CurrentX:
        // property() keeps the full double, so the narrowing is done here to show the value as it
        // goes on.
        return QStringLiteral("CurrentX = %1").arg(n(SinglePrecision::narrow(value)));
    case CurrentY:
        return QStringLiteral("CurrentY = %1").arg(n(SinglePrecision::narrow(value)));
    case TrackDefault:
        // Any value but zero reads as True, so 1 and -1 look alike.
        return QStringLiteral("TrackDefault = %1").arg(value != 0 ? "True" : "False");
    case Orientation:
        return QStringLiteral("Orientation = %1").arg(n(value));
    case PaperSize:
        return QStringLiteral("PaperSize = %1").arg(n(value));
    case PrintQuality:
        return QStringLiteral("PrintQuality = %1").arg(n(value));
    case ColorMode:
        return QStringLiteral("ColorMode = %1").arg(n(value));
    case DrawWidth:
        return QStringLiteral("DrawWidth = %1").arg(n(value));
    case DrawStyle:
        return QStringLiteral("DrawStyle = %1").arg(n(value));
    case FontSize:
        return QStringLiteral("FontSize = %1").arg(n(value));
    case Print:
        return QStringLiteral("Print \"%1\"").arg(text);
    case Line:
        return QStringLiteral("Line(%1, %2, %3, %4)").arg(n(x1), n(y1), n(x2), n(y2));
    case LineFromCurrent:
        return QStringLiteral("Line -(%1, %2)").arg(n(x2), n(y2));
    case Box:
        return QStringLiteral("Box(%1, %2)").arg(n(x2), n(y2));
    case NewPage:
        return QStringLiteral("NewPage");
    case EndDoc:
        return QStringLiteral("EndDoc");
    }
    // Reached only by a value outside the enum. Without a default label, a compiler can warn about
    // a kind that has no case.
    return {};
}
