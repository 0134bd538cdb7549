/*
 * Checks a typed measure and gives the message for each kind of refusal. The tests on the raw text
 * come before the parsing, so an input such as "00x" is reported for its leading zeros and not as
 * unreadable.
 */
#include "pyramid/MeasureValidation.h"

#include "platform/NumberText.h"

#include <cmath>

MeasureRefusal validateMeasure(const QString &text)
{
    if (text.isEmpty())
        return MeasureRefusal::Empty;
    if (text == u"0" || text == u"0,")
        return MeasureRefusal::Zero;
    if (text.startsWith(u"00"))
        return MeasureRefusal::LeadingZeros;
    const std::optional<double> value = NumberText::read(text);
    if (!value)
        return MeasureRefusal::NotANumber;
    // A measure is a length: "-0" is zero, any other signed value below
    // zero is no length at all.
    if (*value == 0 && std::signbit(*value))
        return MeasureRefusal::Zero;
    if (*value < 0)
        return MeasureRefusal::NotANumber;
    return MeasureRefusal::None;
}

QString refusalMessage(MeasureRefusal refusal)
{
    switch (refusal) {
    case MeasureRefusal::None:
        return QString();
    case MeasureRefusal::Empty:
        return kEmptyMeasureMessage;
    case MeasureRefusal::Zero:
        return kZeroMeasureMessage;
    case MeasureRefusal::LeadingZeros:
        return kLeadingZerosMessage;
    case MeasureRefusal::NotANumber:
        return kNotANumberMessage;
    }
    return QString();
}
