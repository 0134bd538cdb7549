#include "pyramid/MeasureValidation.h"

#include "platform/NumberText.h"

MeasureRefusal validateMeasure(const QString &text)
{
    if (text.isEmpty())
        return MeasureRefusal::Empty;
    if (text == u"0" || text == u"0,")
        return MeasureRefusal::Zero;
    if (text.startsWith(u"00"))
        return MeasureRefusal::LeadingZeros;
    if (!NumberText::read(text))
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
